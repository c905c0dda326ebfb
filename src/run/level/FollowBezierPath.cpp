/*
 * Flies the camera's holder along a path on a timer of its own, then restores the view.
 * Initialization comes first: it saves the far plane that Arrive brings back and sets the starting
 * pose. LaunchBezier waits out the delay and lets Update run the flight, in which FollowCurve
 * advances m_FollowTimer and LookAt reads it to choose between aiming and turning forward.
 */
#include "run/level/FollowBezierPath.h"

#include <limits>

#include "core/bezier/BezierPath.h"
#include "core/controls/ControlManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "meta/screens/InterfaceManager.h"
#include "run/camera/FogChanger.h"
#include "run/level/ClipManager.h"

namespace sablewing::QXJ {

void FollowBezierPath::Describe(engine::TypeInfo<FollowBezierPath>& type) {
    type.Field("m_Path", &FollowBezierPath::m_Path);
    type.Field("m_Target", &FollowBezierPath::m_Target);
    type.Field("m_Duration", &FollowBezierPath::m_Duration);
    type.Field("m_Delay", &FollowBezierPath::m_Delay);
    type.Field("m_PositionCurve", &FollowBezierPath::m_PositionCurve);
    type.Field("m_LookAtStart", &FollowBezierPath::m_LookAtStart);
    type.Field("m_LookAtDuration", &FollowBezierPath::m_LookAtDuration);
    type.Field("m_ReplaceRotationDuration", &FollowBezierPath::m_ReplaceRotationDuration);
    type.Field("m_ReplaceCurve", &FollowBezierPath::m_ReplaceCurve);
    type.Field("m_FogChanger", &FollowBezierPath::m_FogChanger);
    type.Field("m_MinimumFogValue", &FollowBezierPath::m_MinimumFogValue);
    type.Field("m_MaximumFogValue", &FollowBezierPath::m_MaximumFogValue);
    type.Field("m_MainCamera", &FollowBezierPath::m_MainCamera);
    type.Field("m_MaxCameraDistance", &FollowBezierPath::m_MaxCameraDistance);
    type.Field("m_CameraClipTransitionDuration", &FollowBezierPath::m_CameraClipTransitionDuration);
    type.Field("m_OnArrived", &FollowBezierPath::m_OnArrived);
}

void FollowBezierPath::Initialization() {
    m_FogChanger->SetFogValue(0, m_MaximumFogValue);
    // Read before the tween starts, as afterwards m_Far holds a value on its way to the flight's
    // distance.
    m_BaseCameraDistance = m_MainCamera->m_Far;
    MoveFarPlane(m_MaxCameraDistance);
    // One step by hand, since Update does nothing until the launch. It also adds this frame's
    // delta to the timer.
    FollowCurve();
    LookAt();
}

void FollowBezierPath::LaunchBezier() {
    StartRoutine(CO_LaunchBezier());
}

engine::Routine FollowBezierPath::CO_LaunchBezier() {
    co_await engine::Seconds(m_Delay);
    m_LaunchFollowBezier = true;
}

void FollowBezierPath::Update() {
    if (!m_LaunchFollowBezier) return;
    FollowCurve();
    LookAt();
}

void FollowBezierPath::FollowCurve() {
    const float progress = m_FollowTimer / m_Duration;
    if (progress < 1) {
        // A path is defined below 1 only; an authored curve may reach it, and a throw here would never end the flight.
        constexpr float LAST_PLACE = 1 - std::numeric_limits<float>::epsilon() / 2;
        // A curve value of 1 becomes the largest float below 1, and a negative one becomes 0.
        const float place = engine::Clamp(m_PositionCurve.Evaluate(progress), 0.0f, LAST_PLACE);
        m_Target->SetLocalPosition(m_Path->EvaluateBezier(place));
        m_FollowTimer += engine::Time::Delta();
    } else if (!std::exchange(m_HasResetFogAndCameraSettings, true)) {
        // Update goes on calling after the end, so the flag lets Arrive run once. HasArrived is
        // already true while it runs.
        Arrive();
    }
}

void FollowBezierPath::LookAt() {
    if (m_FollowTimer < m_LookAtDuration) {
        m_Target->LookAt(m_LookAtStart->Position());
    } else if (!std::exchange(m_HasStartReplace, true)) {
        // Started once, when the aiming stops; both write the holder's rotation and must not
        // overlap.
        engine::tween::Rotate(*m_Target, engine::Quat(), m_ReplaceRotationDuration).Eased(m_ReplaceCurve);
    }
}

void FollowBezierPath::Arrive() {
    m_Target->SetPosition({});
    m_FogChanger->SetFogValue(0, m_MinimumFogValue);
    MoveFarPlane(m_BaseCameraDistance);
    InterfaceManager::Instance()->SetTraveling(false);
    Tarnwell::Controls::ControlManager::Instance().ReleaseLock(ClipManager::INPUT_LOCK);
    // Raised last, so that listeners find the traveling flag cleared and the input lock released.
    m_OnArrived.Raise();
}

void FollowBezierPath::MoveFarPlane(float distance) {
    engine::tween::Field(*m_MainCamera, m_MainCamera->m_Far, distance, m_CameraClipTransitionDuration);
}

}  // namespace sablewing::QXJ
