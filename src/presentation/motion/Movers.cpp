/*
 * Moves objects in steps that the caller triggers through ManualUpdate, and only between StartMove
 * and StopMove. MoveForward eases a current speed towards the wanted one and advances along the
 * object's forward axis. MoveLateral splits the work: drags and tweens change a target x, and
 * ManualUpdate then writes that target to the object.
 */
#include "presentation/motion/Movers.h"

#include "core/base/Debug.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Tarnwell::Widgets {

namespace tween = engine::tween;
using engine::Vec3;

void MoveForward::Describe(engine::TypeInfo<MoveForward>& type) {
    type.Field("m_ForwardSpeed", &MoveForward::m_ForwardSpeed);
    type.Field("m_AccelerationSpeed", &MoveForward::m_AccelerationSpeed);
    type.Field("m_DecelerationSpeed", &MoveForward::m_DecelerationSpeed);
    type.Field("m_CanMove", &MoveForward::m_CanMove);
    type.Operation("StartMove", &MoveForward::StartMove);
    type.Operation("StopMove", &MoveForward::StopMove);
}

// Dropping the current speed makes the next StartMove accelerate from rest, unless SetForwardSpeed
// sets it instantly in between.
void MoveForward::StopMove() {
    m_CurrentForwardSpeed = 0;
    m_CanMove = false;
}

void MoveForward::SetForwardSpeed(float speed, bool instant) {
    m_ForwardSpeed = speed;
    if (instant) m_CurrentForwardSpeed = speed;
}

void MoveForward::ManualUpdate(float deltaTime) {
    if (!m_CanMove) return;
    if (std::abs(m_CurrentForwardSpeed - m_ForwardSpeed) >= TOLERANCE) {
        // The comparison is signed: a rising value uses the acceleration. From 0 towards 10 at
        // rate 1, a step of 0.5 s gives 0.5.
        const float rate = m_CurrentForwardSpeed < m_ForwardSpeed ? m_AccelerationSpeed : m_DecelerationSpeed;
        m_CurrentForwardSpeed = engine::MoveTowards(m_CurrentForwardSpeed, m_ForwardSpeed, rate * deltaTime);
    }
    Object().SetPosition(Object().Position() + Object().Forward() * m_CurrentForwardSpeed * deltaTime);
}

void MoveLateral::Describe(engine::TypeInfo<MoveLateral>& type) {
    type.Field("m_Multiplier", &MoveLateral::m_Multiplier);
    type.Field("m_ClampValue", &MoveLateral::m_ClampValue);
    type.Field("m_Camera", &MoveLateral::m_Camera);
    type.Operation("StartMove", &MoveLateral::StartMove);
    type.Operation("StopMove", &MoveLateral::StopMove);
}

void MoveLateral::StartMove() {
    m_DefaultClampValue = m_ClampValue;
    // Starting from the present x keeps the first ManualUpdate from making the object jump.
    m_TargetPosition = Object().LocalPosition().x;
    m_CanMove = true;
}

void MoveLateral::UpdateTargetPosition(const engine::Vec2& delta) {
    if (!m_Camera) return Debug::LogError("You need a referenced <b>Camera</b> to update the target position!");
    // The stored target itself is clamped, so dragging past a limit builds up no excess to undo on
    // the way back. At 0.01 units per pixel and a multiplier of 2, 50 pixels add 1 unit.
    if (m_CanMove) m_TargetPosition = ClampPosition(m_TargetPosition + delta.x * ComputeRatio() * m_Multiplier);
}

// Projects both limits to the screen and divides their world distance by their pixel distance: 6
// units across 600 pixels give 0.01. Needs m_Camera, which UpdateTargetPosition checks first.
float MoveLateral::ComputeRatio() const {
    const Vec3 middle = Object().Position() - engine::RIGHT * Object().LocalPosition().x;
    const Vec3 left = middle + Object().Right() * m_ClampValue.x;
    const Vec3 right = middle + Object().Right() * m_ClampValue.y;
    // Signed, so a camera that sees the limits mirrored gives a negative ratio and the object
    // still follows the drag on screen.
    const float pixels = m_Camera->WorldToScreenPoint(right).x - m_Camera->WorldToScreenPoint(left).x;
    const float ratio = glm::distance(left, right) / pixels;
    return std::isfinite(ratio) ? ratio : 0;
}

void MoveLateral::ManualUpdate() {
    if (!m_CanMove) return;
    const Vec3& position = Object().LocalPosition();
    Object().SetLocalPosition({m_TargetPosition, position.y, position.z});
}

void MoveLateral::StartLateralPositionAnimation(float position, float duration) {
    StopLateralPositionAnimation();
    tween::MoveX(Object(), position, duration).Named(GetLateralPositionAnimationID());
    // The target is tweened as well, since ManualUpdate would otherwise write the old one back
    // over the tween. Both tweens share a name, so one Kill covers them.
    tween::Field(*this, m_TargetPosition, position, duration).Named(GetLateralPositionAnimationID());
}

void MoveLateral::StopLateralPositionAnimation() {
    tween::Kill(GetLateralPositionAnimationID());
}

void MoveLateral::StartClampAnimation(const engine::Vec2& newClamp, float duration) {
    StopClampAnimation();
    tween::Field(*this, m_ClampValue, newClamp, duration).Named(GetClampAnimationID());
}

void MoveLateral::StopClampAnimation() {
    tween::Kill(GetClampAnimationID());
}

// The instance id keeps a Kill on one object from reaching the tweens of another.
std::string MoveLateral::GetLateralPositionAnimationID() const {
    return std::string(DOTWEEN_LATERAL_POSITION_ID) + GetSceneObjectID();
}

std::string MoveLateral::GetClampAnimationID() const {
    return std::string(DOTWEEN_CLAMP_ID) + GetSceneObjectID();
}

}  // namespace Tarnwell::Widgets
