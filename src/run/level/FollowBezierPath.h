#pragma once

#include "engine/content/Action.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}
namespace Tarnwell::Bezier {
class BezierPath;
}

namespace sablewing::QXJ {

class FogChanger;

/// The intro's flight: moves a camera's holder along a path with the fog drawn back, then gives the game to the player.
class FollowBezierPath final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FollowBezierPath>& type);

    /// Opens the view and puts the holder at the start of the path.
    void Initialization();
    void LaunchBezier();
    bool HasArrived() const { return m_HasResetFogAndCameraSettings; }

    engine::Ref<Tarnwell::Bezier::BezierPath> m_Path;
    engine::Ref<engine::SceneObject> m_Target;  ///< The holder. It ends at the world's origin, facing forward.
    float m_Duration = 1;                       ///< Seconds, like the other times.
    float m_Delay = 0;
    engine::Curve m_PositionCurve = engine::Curve::Linear();  ///< From time to the place on the path.

    engine::Ref<engine::SceneObject> m_LookAtStart;  ///< Faced for `m_LookAtDuration`.
    float m_LookAtDuration = 1;
    float m_ReplaceRotationDuration = 1;  ///< Of the turn to face forward after that.
    engine::Curve m_ReplaceCurve = engine::Curve::Linear();

    engine::Ref<FogChanger> m_FogChanger;
    float m_MinimumFogValue = 200;   ///< Where the fog ends after the flight,
    float m_MaximumFogValue = 1500;  ///< and during it.

    engine::Ref<engine::Camera> m_MainCamera;
    float m_MaxCameraDistance = 1000;  ///< The far plane during the flight.
    float m_CameraClipTransitionDuration = 1;

    engine::Action m_OnArrived;  ///< Where a level hands the view over to the runner's camera.

private:
    void Update() override;
    engine::Routine CO_LaunchBezier();
    void FollowCurve();
    void LookAt();
    void Arrive();
    void MoveFarPlane(float distance);

    float m_BaseCameraDistance = 400;
    bool m_LaunchFollowBezier = false;
    float m_FollowTimer = 0;
    bool m_HasResetFogAndCameraSettings = false;
    bool m_HasStartReplace = false;
};

}  // namespace sablewing::QXJ
