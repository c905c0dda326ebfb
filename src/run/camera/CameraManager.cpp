/*
 * Drives a camera on two levels: the rig follows a target through the world, while the camera
 * moves in local space within the rig. During a run, events only set a target pose, and LateUpdate
 * eases towards it. Ziplines and the end view use tweens instead, and a flag keeps the easing off
 * meanwhile, since both write the same local pose. TriggerEndLevelCamera must have run its course
 * before ChangeCameraHeight moves the camera. The tween names decide which movements replace each
 * other.
 */
#include "run/camera/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/flow/StateManager.h"

namespace sablewing::QXJ {

namespace tween = engine::tween;
using engine::Color;
using engine::Vec3;

namespace {
constexpr std::string_view CAMERA_COLOR_ANIMATION_ID = "CameraColorAnimation";
}

void CameraManager::Describe(engine::TypeInfo<CameraManager>& type) {
    type.Field("m_MainCamera", &CameraManager::m_MainCamera);
    type.Field("m_Follow", &CameraManager::m_Follow);
    type.Field("m_StartPointTransform", &CameraManager::m_StartPointTransform);
    type.Field("m_EndPointTransform", &CameraManager::m_EndPointTransform);
    type.Field("m_SmoothPositionCurve", &CameraManager::m_SmoothPositionCurve);
    type.Field("m_SmoothRotationCurve", &CameraManager::m_SmoothRotationCurve);
    type.Field("m_CharacterNeckController", &CameraManager::m_CharacterNeckController);
    type.Field("m_SmoothFollowSpeed", &CameraManager::m_SmoothFollowSpeed);
    type.Field("m_SmoothPositionSpeed", &CameraManager::m_SmoothPositionSpeed);
    type.Field("m_SmoothRotationSpeed", &CameraManager::m_SmoothRotationSpeed);
    type.Field("m_GoToZiplineDuration", &CameraManager::m_GoToZiplineDuration);
    type.Field("m_ExitZiplineDuration", &CameraManager::m_ExitZiplineDuration);
    type.Field("m_MaxRingToMove", &CameraManager::m_MaxRingToMove);
    type.Field("m_EndLevelTransform", &CameraManager::m_EndLevelTransform);
    type.Field("m_LastEndLevelTransform", &CameraManager::m_LastEndLevelTransform);
    type.Field("m_EndLevelFarClipPlaneTransitionDuration", &CameraManager::m_EndLevelFarClipPlaneTransitionDuration);
    type.Field("m_FOVOffset", &CameraManager::m_FOVOffset);
    type.Field("m_FOVDelay", &CameraManager::m_FOVDelay);
    type.Field("m_FOVDuration", &CameraManager::m_FOVDuration);
    type.Field("m_EndLevelPositionTransitionDuration", &CameraManager::m_EndLevelPositionTransitionDuration);
    type.Field("m_EndLevelPositionTransitionCurve", &CameraManager::m_EndLevelPositionTransitionCurve);
    type.Field("m_EndLevelRotationTransitionDuration", &CameraManager::m_EndLevelRotationTransitionDuration);
    type.Field("m_EndLevelRotationTransitionCurve", &CameraManager::m_EndLevelRotationTransitionCurve);
    type.Field("m_EndLevelTiltTransitionCurve", &CameraManager::m_EndLevelTiltTransitionCurve);
    type.Field("m_ObjectiveTransitionDuration", &CameraManager::m_ObjectiveTransitionDuration);
    type.Field("m_ObjectiveTransitionCurve", &CameraManager::m_ObjectiveTransitionCurve);
}

void CameraManager::HandleCreate() {
    // Taken before the rig leaves its parent, because a local position means something else
    // afterwards. From here on it serves as the offset from m_Follow.
    m_OffsetPos = Object().LocalPosition();
    // The authored pose is the first target, so the camera rests where it is until FrameNeck sets
    // another.
    m_TargetLocalPosition = m_MainCamera->LocalPosition();
    m_TargetLocalRotation = m_MainCamera->LocalRotation();
    Object().SetParent(nullptr);
    m_Camera = m_MainCamera->GetComponent<engine::Camera>();
    m_FOVDefaultValue = m_Camera->m_FieldOfView;

    m_CharacterNeckController->OnRingNeckChanged.Subscribe(this, &CameraManager::FrameNeck);
    EnvironmentalChanger::Instance()->OnChangeColor.Subscribe(this, &CameraManager::ApplyColors);
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &CameraManager::StateManager_UpdateStateChange);
    CharacterModel::OnCharacterFall.Subscribe(this, [this] { m_NeedFollow = false; });
}

void CameraManager::StateManager_UpdateStateChange() {
    if (GameManager::Instance()->IsInMainMenu()) engine::Destroy(Object());
}

void CameraManager::LateUpdate() {
    if (m_NeedFollow) Follow();
    // The rig goes on following during a zipline ride, so the way back leads to where the runner
    // is by then.
    if (m_UpdateCustomCameraPosition && !m_IsZiplineMode) SetPositionAndRotation();
}

void CameraManager::Follow() {
    Vec3 position = m_Follow->Position() + m_OffsetPos;
    // Only the sideways axis lags; height and depth stick to the target. The velocity is a member
    // because SmoothDamp carries it from one frame to the next.
    position.x = engine::SmoothDamp(Object().Position().x, position.x, m_CurrentMoveVelocityX, m_SmoothFollowSpeed,
                                    engine::Time::Delta());
    Object().SetPosition(position);
}

void CameraManager::SetPositionAndRotation() {
    const float delta = engine::Time::Delta();
    engine::SceneObject& camera = *m_MainCamera;
    camera.SetLocalPosition(engine::SmoothDamp(camera.LocalPosition(), m_TargetLocalPosition,
                                               m_CurrentLocalMoveVelocity, m_SmoothPositionSpeed, delta));
    // The factor is a share of the turn that is left: a speed of 5 and a frame of 0.02 seconds
    // cover a tenth of it. A speed of 0 leaves the rotation as it is.
    camera.SetLocalRotation(engine::Lerp(camera.LocalRotation(), m_TargetLocalRotation, delta * m_SmoothRotationSpeed));
}

void CameraManager::FrameNeck(const RingNeckChange& change) {
    if (!change.betweenLimits || change.ringCount > m_MaxRingToMove) return;
    // The cast keeps this from being an integer division, which would give 0 for every neck that
    // is not full. 5 rings of 20 give 0.25, which with a linear curve is a quarter of the way from
    // start to end.
    const float fill = static_cast<float>(change.ringCount) / m_CharacterNeckController->RingMaxCount();
    const engine::SceneObject& start = *m_StartPointTransform;
    const engine::SceneObject& end = *m_EndPointTransform;
    m_TargetLocalPosition =
        engine::Lerp(start.LocalPosition(), end.LocalPosition(), m_SmoothPositionCurve.Evaluate(fill));
    m_TargetLocalRotation =
        engine::Lerp(start.LocalRotation(), end.LocalRotation(), m_SmoothRotationCurve.Evaluate(fill));
}

void CameraManager::ZiplineMode(bool enter, engine::Ref<engine::SceneObject> target) {
    engine::SceneObject& camera = *m_MainCamera;
    // A way back that is still under way would end the next ride's zipline mode.
    tween::Kill(camera);
    if (enter) {
        m_IsZiplineMode = true;
        camera.SetParent(target);
        tween::LocalMove(camera, Vec3(0), m_GoToZiplineDuration);
        tween::Rotate(camera, target->Rotation(), m_GoToZiplineDuration);
    } else {
        // The target pose is local to the rig, so the camera must be its child again before the
        // tweens start.
        camera.SetParent(Object());
        tween::LocalRotate(camera, m_TargetLocalRotation, m_ExitZiplineDuration);
        // Zipline mode lasts until the move is done; ended earlier, the easing in LateUpdate would
        // fight both tweens. It then picks up any target that FrameNeck has set on the way.
        tween::LocalMove(camera, m_TargetLocalPosition, m_ExitZiplineDuration).WhenCompleted([this] {
            m_IsZiplineMode = false;
        });
    }
}

void CameraManager::TriggerEndLevelCamera() {
    // Nothing sets this back, so the neck no longer steers the camera from here on.
    m_UpdateCustomCameraPosition = false;
    tween::Field(m_Camera, m_Camera->m_Far, MAX_CAMERA_DISTANCE, m_EndLevelFarClipPlaneTransitionDuration);

    const std::string id(CAMERA_ENDLEVEL_ANIMATION_ID);
    const Vec3 view = GetTargetCameraHeight(Library::GetMaxPlayerHeightDuringLevel(), false);
    tween::Kill(id);
    tween::LocalMove(*m_MainCamera, view, m_EndLevelPositionTransitionDuration)
        .Eased(m_EndLevelPositionTransitionCurve)
        .Named(id)
        .WhenCompleted([this] {
            // Cleared before the event, so that a listener that calls ChangeCameraHeight in answer
            // moves the camera rather than widening its field of view.
            m_IsEndLevelTransition = false;
            OnEndLevelTransitionEnd.Raise();
        });
    // Each angle turns its own shortest way, and the camera looks down for as long as it is high, while it swings
    // round to the side ahead of its move.
    engine::SceneObject& camera = *m_MainCamera;
    const Vec3 to = m_EndLevelTransform->LocalEulerAngles();
    tween::Custom(camera, m_EndLevelRotationTransitionDuration,
                  [this, &camera, to]() -> tween::Writer {
                      const Vec3 from = camera.LocalEulerAngles();
                      // Brings each difference into the range from -180 up to, but not including,
                      // 180. From 350 to 10 degrees it is -340, then -160, which wraps to 200 and
                      // ends as a turn of 20.
                      const Vec3 turn = glm::mod(to - from + 180.0f, Vec3(360)) - 180.0f;
                      return [this, &camera, from, turn](float time) {
                          const float swing = m_EndLevelRotationTransitionCurve.Evaluate(time);
                          const float tilt = m_EndLevelTiltTransitionCurve.Evaluate(time);
                          camera.SetLocalEulerAngles(from + turn * Vec3(tilt, swing, swing));
                      };
                  })
        .Eased(engine::Ease::Linear)
        .Named(id);
    OnEndLevelTransitionStart.Raise();
}

Vec3 CameraManager::GetTargetCameraHeight(float height, bool comparison) const {
    // The Z ratio goes into x, because the end view backs away along that axis. A height of 10
    // adds (15.1, 6, 0) to the end pose, or (21.875, 8.9375, 0) for a comparison.
    const Vec3 perUnit = comparison ? Vec3(HEIGHT_Z_RATIO_END, HEIGHT_Y_RATIO_END, 0) * HEIGHT_YZ_MULTIPLIER_END
                                    : Vec3(HEIGHT_Z_RATIO, HEIGHT_Y_RATIO, 0) * HEIGHT_YZ_MULTIPLIER;
    return m_EndLevelTransform->LocalPosition() + perUnit * height;
}

void CameraManager::ChangeCameraHeight(float height, bool comparison) {
    if (m_IsEndLevelTransition) return WidenFieldOfView();

    const Vec3 view = GetTargetCameraHeight(height, comparison);
    // A nearer view leaves the farthest one in place, and the tween below heads for that again.
    // The event still carries the height that was asked for.
    if (glm::length(view) > glm::length(m_CurrentCameraDistance)) m_CurrentCameraDistance = view;
    tween::Kill(CAMERA_HEIGHT_ANIMATION_ID);
    tween::LocalMove(*m_MainCamera, m_CurrentCameraDistance, m_ObjectiveTransitionDuration)
        .Eased(m_ObjectiveTransitionCurve)
        .Named(std::string(CAMERA_HEIGHT_ANIMATION_ID));
    OnChangeCameraHeight.Raise(height);
}

void CameraManager::WidenFieldOfView() {
    // Steps queue up by their count and aim from the default, not from the present value, so a
    // step cut short loses no widening. With no m_FOVDelay, a duration of 0.5 and an offset of 5,
    // the first call aims at 5 degrees more at once, the second at 10 more after 0.5 seconds.
    const float delay = m_FOVDelay + m_FOVDuration * static_cast<float>(m_FOVCount);
    ++m_FOVCount;
    const float fieldOfView = m_FOVDefaultValue + m_FOVOffset * static_cast<float>(m_FOVCount);
    tween::Kill(CAMERA_FOV_ANIMATION_ID);
    tween::Field(m_Camera, m_Camera->m_FieldOfView, fieldOfView, m_FOVDuration)
        .Delayed(delay)
        .Named(std::string(CAMERA_FOV_ANIMATION_ID));
}

void CameraManager::SetEndLevelCameraPositionAndDepth(float zPosition, float distance) {
    // Follow would otherwise overwrite the rig's position in each LateUpdate.
    m_NeedFollow = false;
    // Must come before the rig's own move: it kills tweens of the name that the move below shares.
    ChangeCameraHeight(distance, true);
    const Vec3 position = Object().Position();
    tween::Move(Object(), {position.x, position.y, zPosition}, m_ObjectiveTransitionDuration)
        .Eased(m_ObjectiveTransitionCurve)
        .Named(std::string(CAMERA_HEIGHT_ANIMATION_ID));
}

void CameraManager::ApplyColors(ColorSwap swap, Color environment, Color fog) {
    const std::string id(CAMERA_COLOR_ANIMATION_ID);
    Color& fogColor = engine::RenderSettings::Current().fogColor;
    tween::Kill(id);
    // Special colours cut in at once, and only the return fades. The colours passed with Default
    // are those of the level, which in a bonus level are the bonus ones.
    if (swap != ColorSwap::Default) {
        m_Camera->m_Background = environment;
        fogColor = fog;
        return;
    }
    const float duration = EnvironmentalChanger::Instance()->ChangeToDefaultDuration();
    tween::Field(m_Camera, m_Camera->m_Background, environment, duration).Named(id);
    tween::Field(*this, fogColor, fog, duration).Named(id);
}

}  // namespace sablewing::QXJ
