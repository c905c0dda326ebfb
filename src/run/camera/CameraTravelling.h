#pragma once

#include <optional>

#include "core/base/Singletons.h"
#include "engine/math/Curve.h"

namespace sablewing::QXJ {

class CameraManager;

/// Moves a camera once, when it starts, to an authored pose.
class CameraTravelling final : public Tarnwell::Core::Singletons::SceneSingleton<CameraTravelling> {
public:
    /// A duration of 0 jumps there without the delay.
    struct CameraTransition {
        static void Describe(engine::TypeInfo<CameraTransition>& type);

        engine::Ref<engine::SceneObject> m_Target;  ///< Its local pose is the goal.
        float m_Delay = 0;
        float m_PositionDuration = 1;
        engine::Curve m_PositionCurve = engine::Curve::Linear();
        float m_RotationDuration = 1;
        engine::Curve m_RotationCurve = engine::Curve::Linear();
    };

    static void Describe(engine::TypeInfo<CameraTravelling>& type);

    void Initialization() { Transition(m_StartTravellingTransition); }
    void Transition(const CameraTransition& transition, std::optional<float> overridedDuration = {});

    CameraTransition m_StartTravellingTransition;
    engine::Ref<engine::SceneObject> m_CameraTransform;
    engine::Ref<CameraManager> m_CameraManager;  ///< Optional; the rig is left alone.

private:
    void Start() override { Initialization(); }
};

}  // namespace sablewing::QXJ
