#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace Tarnwell::Widgets {

struct ShakeParameters {
    static void Describe(engine::TypeInfo<ShakeParameters>& type);

    float Strength = 50;    ///< The width of the box in which the offset falls.
    float Duration = 0.5f;  ///< Seconds.
    engine::Curve StrengthCurve = engine::Curve::Linear(0, 1, 1, 0);
    bool AdditiveShake = false;  ///< Joins the running shakes instead of replacing them.
};

/// Shakes its object across x and y, or the projection of the camera on it.
class Shaker final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Shaker>& type);

    /// What is left out is as authored.
    void Shake(std::optional<float> duration = {}, std::optional<float> strength = {},
               std::optional<engine::Curve> strengthCurve = {}, std::optional<bool> additiveShakes = {});
    void Shake(const ShakeParameters& parameters);
    void SimpleShake() { Shake(); }

    void ResetPosition();

private:
    static constexpr float CAMERA_TRANSLATION_DAMPING_FACTOR = 0.0002f;

    void HandleCreate() override;
    void HandleDisable() override { StopShakes(); }
    void LateUpdate() override;

    bool ShakesProjection() const { return m_Camera && m_UseProjectionMatrix; }
    void ShiftProjection(const engine::Vec2& offset);
    void StopShakes();
    engine::Routine Co_Shake(ShakeParameters shake);

    float m_Strength = 50;
    float m_Duration = 0.5f;
    bool m_AdditiveShakes = false;
    engine::Curve m_StrengthCurve = engine::Curve::Linear(0, 1, 1, 0);
    bool m_UseProjectionMatrix = true;

    engine::Ref<engine::Camera> m_Camera;
    engine::Vec3 m_CurrentShakeTranslation;   ///< Summed over the shakes of this frame.
    engine::Vec3 m_PreviousShakeTranslation;  ///< As applied.
    int m_ShakesInProgress = 0;
};

}  // namespace Tarnwell::Widgets
