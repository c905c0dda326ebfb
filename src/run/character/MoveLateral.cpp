/*
 * Turns finger travel in pixels into a sideways position held within a range. Move adds the scaled
 * travel to m_TargetPos, and Place writes that, clamped, into the object's x. Update repeats the
 * placing while movement is allowed, so anything else that moves x must move m_TargetPos too. The
 * range itself can be tweened, and both the ratio and the clamping read its present value.
 */
#include "run/character/MoveLateral.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace sablewing::QXJ {

namespace tween = engine::tween;
using engine::Vec2;
using engine::Vec3;

void MoveLateral::Describe(engine::TypeInfo<MoveLateral>& type) {
    type.Field("m_Multiplier", &MoveLateral::m_Multiplier);
    type.Field("m_DefaultClampValue", &MoveLateral::m_DefaultClampValue);
    type.Field("m_StartClampValue", &MoveLateral::m_StartClampValue);
    type.Operation("ResetClamp", &MoveLateral::ResetClamp);
    type.Operation("StopClampAnimation", &MoveLateral::StopClampAnimation);
}

void MoveLateral::Initialization() {
    m_TranslationClampedValue = m_StartClampValue;
    m_CanMove = true;
}

void MoveLateral::ActiveMove() {
    // Without this the next Place would throw the object back to the x steered to before the stop.
    m_TargetPos = Object().Position().x;
    m_CanMove = true;
}

void MoveLateral::Update() {
    if (m_CanMove) Place();
}

void MoveLateral::Move(Vec2 delta) {
    if (!m_CanMove) return;
    m_TargetPos = SetLateralTargetPos(m_TargetPos + m_Multiplier * ComputeRatio() * delta.x);
    Place();
}

void MoveLateral::Place() {
    Vec3 position = Object().Position();
    position.x = SetLateralTargetPos(m_TargetPos);
    Object().SetPosition(position);
}

float MoveLateral::ComputeRatio() const {
    const auto camera = engine::Camera::Main();
    if (!camera) return 0;
    const Vec3 position = Object().Position();
    const auto screenX = [&](float x) { return camera->WorldToScreenPoint({x, position.y, position.z}).x; };
    const float left = m_TranslationClampedValue.x;
    const float right = m_TranslationClampedValue.y;
    // If -2 to 2 spans 800 pixels, a pixel is worth 4 / 800 = 0.005 units. A range that projects
    // backwards gives a negative ratio, so the runner still follows the finger; zero, infinite and
    // NaN widths give 0.
    const float pixels = screenX(right) - screenX(left);
    return std::isnormal(pixels) ? std::abs(right - left) / pixels : 0;
}

float MoveLateral::SetLateralTargetPos(float xPos) const {
    return engine::Clamp(xPos, m_TranslationClampedValue.x, m_TranslationClampedValue.y);
}

void MoveLateral::SetTargetLateralPos(float pos, float duration) {
    // Both are tweened together, as Update would otherwise pull the object back to the old target.
    tween::MoveX(Object(), pos, duration).Unscaled();
    tween::Field(*this, m_TargetPos, pos, duration).Unscaled();
}

void MoveLateral::SetClampValue(Vec2 newClamp, float duration) {
    StopClampAnimation();
    tween::Field(*this, m_TranslationClampedValue, newClamp, duration).Named(std::string(DOTWEEN_CLAMP_ID));
}

void MoveLateral::StopClampAnimation() {
    tween::Kill(DOTWEEN_CLAMP_ID);
}

}  // namespace sablewing::QXJ
