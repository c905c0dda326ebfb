#pragma once

#include <string_view>

#include "core/base/Singletons.h"
#include "engine/math/Curve.h"
#include "run/camera/EnvironmentalChanger.h"

namespace engine {
class Camera;
}

namespace sablewing::QXJ {

class CharacterNeckController;
struct RingNeckChange;

/// The rig that follows the runner, backs away as the neck grows, and swings round to the monuments at the end.
/// It leaves its level on creation, and so destroys itself at the next main menu.
class CameraManager : public Tarnwell::Core::Singletons::SceneSingleton<CameraManager> {
public:
    static constexpr std::string_view CAMERA_ENDLEVEL_ANIMATION_ID = "CameraEndLevelAnimation";
    static constexpr std::string_view CAMERA_HEIGHT_ANIMATION_ID = "CameraHeightAnimation";
    static constexpr std::string_view CAMERA_FOV_ANIMATION_ID = "CameraFovAnimation";

    // How far the end view rises (Y) and backs away (Z) for each unit that it must frame. It looks along -x.
    static constexpr float HEIGHT_Y_RATIO = 0.6f;
    static constexpr float HEIGHT_Z_RATIO = 1.51f;
    static constexpr float HEIGHT_YZ_MULTIPLIER = 1;
    static constexpr float HEIGHT_Y_RATIO_END = 0.715f;
    static constexpr float HEIGHT_Z_RATIO_END = 1.75f;
    static constexpr float HEIGHT_YZ_MULTIPLIER_END = 1.25f;
    static constexpr float MAX_CAMERA_DISTANCE = 100000;  ///< The far clip of the end view.

    static inline engine::Event<float> OnChangeCameraHeight;
    static inline engine::Event<> OnEndLevelTransitionStart;
    static inline engine::Event<> OnEndLevelTransitionEnd;

    static void Describe(engine::TypeInfo<CameraManager>& type);

    engine::Camera& Camera() const { return *m_Camera; }

    /// Hands the camera to a mount on a zipline, or takes it back.
    void ZiplineMode(bool enter, engine::Ref<engine::SceneObject> target);

    void TriggerEndLevelCamera();
    /// Backs away to frame that height, and never comes closer again. Until the end view is reached it widens the
    /// field of view instead.
    void ChangeCameraHeight(float height, bool comparison);
    /// The camera's local position that frames a height.
    engine::Vec3 GetTargetCameraHeight(float height, bool comparison) const;
    /// The last framing: centred on `zPosition`, and `distance` wide.
    void SetEndLevelCameraPositionAndDepth(float zPosition, float distance);

    engine::Ref<engine::SceneObject> m_MainCamera;  ///< A child of the rig.
    engine::Ref<engine::SceneObject> m_Follow;
    engine::Ref<engine::SceneObject> m_StartPointTransform;  ///< The framing of an empty neck,
    engine::Ref<engine::SceneObject> m_EndPointTransform;    ///< and of a full one.
    engine::Curve m_SmoothPositionCurve = engine::Curve::Linear();
    engine::Curve m_SmoothRotationCurve = engine::Curve::Linear();
    engine::Ref<CharacterNeckController> m_CharacterNeckController;
    float m_SmoothFollowSpeed = 0;        ///< Seconds of sideways lag.
    float m_SmoothPositionSpeed = 0.25f;  ///< Seconds of lag behind a new framing.
    float m_SmoothRotationSpeed = 0;      ///< The share of the turn covered in a second.
    float m_GoToZiplineDuration = 0;
    float m_ExitZiplineDuration = 0;
    int m_MaxRingToMove = 1;  ///< Counts above this leave the framing alone.
    engine::Ref<engine::SceneObject> m_EndLevelTransform;
    engine::Ref<engine::SceneObject> m_LastEndLevelTransform;  ///< Optional; the last framing is worked out instead.
    float m_EndLevelFarClipPlaneTransitionDuration = 0.5f;
    float m_FOVOffset = 0;  ///< Degrees to a step.
    float m_FOVDelay = 0;
    float m_FOVDuration = 0;
    float m_EndLevelPositionTransitionDuration = 0.5f;
    engine::Curve m_EndLevelPositionTransitionCurve = engine::Curve::Linear();
    float m_EndLevelRotationTransitionDuration = 0.5f;
    engine::Curve m_EndLevelRotationTransitionCurve = engine::Curve::Linear();
    engine::Curve m_EndLevelTiltTransitionCurve = engine::Curve::Linear();  ///< Of the rotation's pitch alone.
    float m_ObjectiveTransitionDuration = 1;
    engine::Curve m_ObjectiveTransitionCurve = engine::Curve::Linear();

protected:
    virtual void StateManager_UpdateStateChange();

private:
    void HandleCreate() override;
    void LateUpdate() override;

    void Follow();
    void SetPositionAndRotation();
    void FrameNeck(const RingNeckChange& change);
    void WidenFieldOfView();
    void ApplyColors(ColorSwap swap, engine::Color environment, engine::Color fog);

    engine::Ref<engine::Camera> m_Camera;
    bool m_NeedFollow = true;
    engine::Vec3 m_OffsetPos;  ///< Of the rig from what it follows.
    engine::Vec3 m_TargetLocalPosition;
    engine::Quat m_TargetLocalRotation;
    float m_CurrentMoveVelocityX = 0;
    engine::Vec3 m_CurrentLocalMoveVelocity;
    bool m_IsZiplineMode = false;
    bool m_UpdateCustomCameraPosition = true;
    engine::Vec3 m_CurrentCameraDistance;  ///< The farthest that the end view has been.
    bool m_IsEndLevelTransition = true;    ///< Until the end view is reached.
    float m_FOVDefaultValue = 0;
    int m_FOVCount = 0;
};

}  // namespace sablewing::QXJ
