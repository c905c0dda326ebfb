#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

class CharacterModel;
class CharacterNeckController;
class Magnet;
class Magnetized;

/// Something that the runner picks up by touch or by magnet.
class Collectible : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Collectible>& type);

    engine::Ref<Magnetized> m_Magnetized;  ///< Without one, the magnet passes it by.

protected:
    void HandleCreate() override;
    void HandleTriggerEnter(engine::Collider& other) override;
    /// Comes once, even if a touch and the magnet meet in one frame.
    virtual void OnTriggerWithCharacter(CharacterModel& /*model*/, CharacterNeckController& /*neck*/) {}

    bool IsMagnetized() const { return m_IsMagnetized; }

private:
    void Magnetized_OnMagnetizedToMagnet();
    void Magnetized_OnMagnetReached(Magnet& magnet);

    std::vector<engine::Ref<Tarnwell::DOTweeners::DOTweener>> m_Animations;
    bool m_IsMagnetized = false;
    bool m_IsCollected = false;
};

}  // namespace sablewing::QXJ
