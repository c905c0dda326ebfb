/*
 * Shakes an object or a camera projection by random offsets that fade along a curve. Each running
 * shake is a routine that adds its offset for the frame to m_CurrentShakeTranslation, and
 * LateUpdate applies the sum once and empties it. m_PreviousShakeTranslation keeps what was
 * applied, so that it can be taken off again. The count of running shakes decides when
 * ResetPosition may restore the rest state.
 */
#include "presentation/widgets/Shaker.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace Tarnwell::Widgets {

using engine::Vec3;

void ShakeParameters::Describe(engine::TypeInfo<ShakeParameters>& type) {
    type.Field("Strength", &ShakeParameters::Strength);
    type.Field("Duration", &ShakeParameters::Duration);
    type.Field("StrengthCurve", &ShakeParameters::StrengthCurve);
    type.Field("AdditiveShake", &ShakeParameters::AdditiveShake);
}

void Shaker::Describe(engine::TypeInfo<Shaker>& type) {
    type.Field("m_Strength", &Shaker::m_Strength);
    type.Field("m_Duration", &Shaker::m_Duration);
    type.Field("m_AdditiveShakes", &Shaker::m_AdditiveShakes);
    type.Field("m_StrengthCurve", &Shaker::m_StrengthCurve);
    type.Field("m_UseProjectionMatrix", &Shaker::m_UseProjectionMatrix);
    type.Operation("SimpleShake", &Shaker::SimpleShake);
}

void Shaker::HandleCreate() {
    m_Camera = GetComponent<engine::Camera>();
}

void Shaker::Shake(std::optional<float> duration, std::optional<float> strength,
                   std::optional<engine::Curve> strengthCurve, std::optional<bool> additiveShakes) {
    // The struct begins with Strength, so the first two arguments change places here.
    Shake(ShakeParameters{strength.value_or(m_Strength), duration.value_or(m_Duration),
                          strengthCurve.value_or(m_StrengthCurve), additiveShakes.value_or(m_AdditiveShakes)});
}

void Shaker::Shake(const ShakeParameters& parameters) {
    if (!parameters.AdditiveShake) StopShakes();
    StartRoutine(Co_Shake(parameters));
}

void Shaker::StopShakes() {
    // The stopped routines do not reach their own decrement, so the count is cleared here.
    if (std::exchange(m_ShakesInProgress, 0) == 0) return;
    StopAllRoutines();
    ResetPosition();
}

engine::Routine Shaker::Co_Shake(ShakeParameters shake) {
    ++m_ShakesInProgress;
    // A duration of 0 skips the loop, and with it the division by the duration.
    for (float clock = 0; clock < shake.Duration;) {
        // With a strength of 50 and a curve value of 0.5, each axis gets an offset from -12.5 to
        // 12.5.
        const float x = engine::Random().Value() - 0.5f;
        const float y = engine::Random().Value() - 0.5f;
        m_CurrentShakeTranslation +=
            Vec3(x, y, 0) * shake.Strength * shake.StrengthCurve.Evaluate(clock / shake.Duration);
        clock += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // Additive shakes share one applied offset, so only the last to end may take it off.
    if (--m_ShakesInProgress == 0) ResetPosition();
}

void Shaker::LateUpdate() {
    if (m_CurrentShakeTranslation == Vec3()) return;
    if (ShakesProjection()) {
        ShiftProjection(m_CurrentShakeTranslation * CAMERA_TRANSLATION_DAMPING_FACTOR);
    } else {
        // Swaps the old offset for the new one and keeps movement from elsewhere. At x 100 with an
        // old offset of 5 and a new one of -3, the object goes to 92, which is its rest position
        // of 95 less 3.
        Object().SetLocalPosition(Object().LocalPosition() + m_CurrentShakeTranslation - m_PreviousShakeTranslation);
    }
    m_PreviousShakeTranslation = std::exchange(m_CurrentShakeTranslation, Vec3());
}

void Shaker::ShiftProjection(const engine::Vec2& offset) {
    const float nearHeight = 2 * m_Camera->m_Near * std::tan(m_Camera->m_FieldOfView * engine::DEG_TO_RAD / 2);
    engine::Mat4 projection = m_Camera->Projection();
    // The offset is measured on the near plane, and 2 over the plane's size turns it into clip
    // units. This column is multiplied by depth, which the perspective divide cancels, so near and
    // far things shift alike. The entries are overwritten, so no earlier offset has to be
    // subtracted.
    projection[2][0] = 2 * offset.x / (nearHeight * m_Camera->Aspect());
    projection[2][1] = 2 * offset.y / nearHeight;
    m_Camera->SetProjection(projection);
}

void Shaker::ResetPosition() {
    if (ShakesProjection()) {
        m_Camera->ResetProjection();
    } else {
        Object().SetLocalPosition(Object().LocalPosition() - m_PreviousShakeTranslation);
    }
    // With both cleared, a second call moves nothing further.
    m_CurrentShakeTranslation = m_PreviousShakeTranslation = Vec3();
}

}  // namespace Tarnwell::Widgets
