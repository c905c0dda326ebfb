#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace sablewing::QXJ {

class CharacterHead;
class PhysicTrigger;

/// A basin that the runner wades through. With too short a neck, it drowns.
class SwimmingPool final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SwimmingPool>& type);

    engine::Ref<PhysicTrigger> m_TriggerEnter;
    engine::Ref<PhysicTrigger> m_TriggerExit;
    engine::Ref<PhysicTrigger> m_WaterTrigger;     ///< The surface, which splashes.
    engine::Ref<PhysicTrigger> m_DrowningTrigger;  ///< The head is watched while the runner is in here.
    engine::Ref<engine::ParticleSystem> m_WaterSplashFX;
    engine::Ref<engine::SceneObject> m_Target;  ///< At the height of the basin's floor.
    float m_MoveToEnterDuration = 0;            ///< Seconds.
    float m_MoveToExitDuration = 0;
    float m_DrowningYPos = -0.6f;  ///< The head must stay this high, measured from the pool's own height.

private:
    void HandleCreate() override;
    void Update() override;

    void Enter();
    void Exit();
    void Splash(engine::Collider& other);

    engine::Ref<CharacterHead> m_CharacterHead;
    bool m_HeadDrowning = false;
    float m_InitialPositionY = 0;
};

}  // namespace sablewing::QXJ
