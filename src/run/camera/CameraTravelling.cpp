/*
 * Brings a camera to the local pose of a goal object, by tween or at once, with position and
 * rotation handled apart. Start plays the authored transition, and other callers may pass their
 * own to Transition. Both the camera and the goal must be set, as they are used unchecked.
 */
#include "run/camera/CameraTravelling.h"

#include "engine/tween/Tweens.h"
#include "run/camera/CameraManager.h"

namespace sablewing::QXJ {

void CameraTravelling::CameraTransition::Describe(engine::TypeInfo<CameraTransition>& type) {
    type.Field("m_Target", &CameraTransition::m_Target);
    type.Field("m_Delay", &CameraTransition::m_Delay);
    type.Field("m_PositionDuration", &CameraTransition::m_PositionDuration);
    type.Field("m_PositionCurve", &CameraTransition::m_PositionCurve);
    type.Field("m_RotationDuration", &CameraTransition::m_RotationDuration);
    type.Field("m_RotationCurve", &CameraTransition::m_RotationCurve);
}

void CameraTravelling::Describe(engine::TypeInfo<CameraTravelling>& type) {
    type.Field("m_StartTravellingTransition", &CameraTravelling::m_StartTravellingTransition);
    type.Field("m_CameraTransform", &CameraTravelling::m_CameraTransform);
    type.Field("m_CameraManager", &CameraTravelling::m_CameraManager);
}

void CameraTravelling::Transition(const CameraTransition& transition, std::optional<float> overridedDuration) {
    engine::SceneObject& camera = *m_CameraTransform;
    const engine::SceneObject& goal = *transition.m_Target;

    // An override replaces both durations but not the delay, and an override of 0 counts as given,
    // so it jumps. The goal's pose is read once, at the call, and copied as a local one, so the
    // camera meets the goal only if their parents share a pose.
    if (const float duration = overridedDuration.value_or(transition.m_PositionDuration); duration == 0) {
        camera.SetLocalPosition(goal.LocalPosition());
    } else {
        engine::tween::LocalMove(camera, goal.LocalPosition(), duration)
            .Delayed(transition.m_Delay)
            .Eased(transition.m_PositionCurve);
    }

    if (const float duration = overridedDuration.value_or(transition.m_RotationDuration); duration == 0) {
        camera.SetLocalRotation(goal.LocalRotation());
    } else {
        engine::tween::LocalRotate(camera, goal.LocalRotation(), duration)
            .Delayed(transition.m_Delay)
            .Eased(transition.m_RotationCurve);
    }
}

}  // namespace sablewing::QXJ
