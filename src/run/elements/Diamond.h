#pragma once

#include <string_view>

#include "run/elements/Collectible.h"

namespace sablewing::QXJ {

/// A gem worth a coin, or two on a bonus level.
class Diamond final : public Collectible {
public:
    static constexpr std::string_view CHARACTER_TAG = "Character";

    static void Describe(engine::TypeInfo<Diamond>& type);

    /// With the coins gained.
    static inline engine::Event<int> OnCollected;

    engine::Ref<engine::SceneObject> m_CollectEffect;        ///< A template that removes itself when it has played.
    engine::Ref<engine::SceneObject> m_CollectGoldenEffect;  ///< Not played.
    engine::Ref<engine::Component> m_Renderer;               ///< Not used.

private:
    void Start() override;
    void HandleTriggerEnter(engine::Collider& other) override;

    bool m_IsGolden = false;
    bool m_Lock = false;
};

}  // namespace sablewing::QXJ
