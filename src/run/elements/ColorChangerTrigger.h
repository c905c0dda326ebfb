#pragma once

#include "engine/scene/Component.h"
#include "run/flow/GameplayColors.h"

namespace sablewing::QXJ {

/// A colour gate. It acts once, and two linked gates act once between them.
class ColorChangerTrigger final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ColorChangerTrigger>& type);

    /// The gate's colour, and whether fever is on: then listeners only note the colour.
    static inline engine::Event<GameplayColors, bool> OnColorChangerIsTrigger;

    bool IsTriggered() const { return m_IsTriggered; }

    GameplayColors m_Color = GameplayColors::Red;
    engine::Ref<ColorChangerTrigger> m_LinkedColorChangerTrigger;  ///< The other half of a double gate.

private:
    void HandleTriggerEnter(engine::Collider& other) override;

    bool m_IsTriggered = false;
};

}  // namespace sablewing::QXJ
