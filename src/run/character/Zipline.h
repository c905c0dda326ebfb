#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace sablewing::QXJ {

class PhysicTrigger;

/// Carries the runner by its head over a stretch of the level, while drags swing it from side to side.
class Zipline final : public engine::Component {
public:
    /// True when a ride starts, false when the runner is set down.
    static inline engine::Event<bool> OnTrigger;

    static void Describe(engine::TypeInfo<Zipline>& type);

    /// `delta` is in pixels.
    void Move(engine::Vec2 delta);
    /// Raises the landing point.
    void SetFinalPosition(float distance);

    engine::Ref<PhysicTrigger> m_TriggerEnter;
    engine::Ref<engine::ParticleSystem> m_ParticleSpeed;
    engine::Ref<engine::SceneObject> m_Anchor;           ///< Holds the head. Its parent is what tilts.
    engine::Ref<engine::SceneObject> m_TargetTransform;  ///< Where the carriage slides to.
    engine::Ref<engine::SceneObject> m_FinalTransform;   ///< Where the runner lands.
    engine::Ref<engine::SceneObject> m_Container;        ///< The carriage.
    engine::Ref<engine::SceneObject> m_TargetCameraTransform;
    float m_MoveToEnterDuration = 0;  ///< Seconds.
    float m_MoveDuration = 0;
    float m_MoveToExitDuration = 0;
    float m_LimitRotationAngle = 0;  ///< Degrees either way.
    float m_MoveFactor = 1;          ///< Pixels of drag to a degree.

private:
    void HandleCreate() override;
    void LateUpdate() override;

    void Enter();
    void MoveEnterFinished();
    void MoveToExit();
    void MoveExit();

    bool m_IsLock = true;  ///< Drags add up, but do not tilt yet.
    engine::Quat m_TargetRotation;
    float m_TargetAngle = 0;
};

}  // namespace sablewing::QXJ
