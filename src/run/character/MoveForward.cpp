/*
 * Moves an object along the track at a speed that is eased towards a target. ManualUpdate changes
 * the stored speed and ManualLateUpdate applies it to the position, each when the owner calls it;
 * Initialization comes first, since it sets the target and the rate and allows movement. The
 * stored speeds leave out the library's multiplier, which comes in when Move reads
 * CurrentForwardSpeed. Named tweens can also drive the speed or the position, and a new one
 * replaces the last of its name.
 */
#include "run/character/MoveForward.h"

#include "engine/tween/Tweens.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

namespace tween = engine::tween;

void MoveForward::Describe(engine::TypeInfo<MoveForward>& type) {
    type.Field("m_ChangeForwardSpeedDuration", &MoveForward::m_ChangeForwardSpeedDuration);
    type.Operation("SetChangeForwardSpeedDuration", &MoveForward::SetChangeForwardSpeedDuration);
    type.Operation("SetForwardPosition", &MoveForward::SetForwardPosition);
    type.Operation("StopForwardPosition", &MoveForward::StopForwardPosition);
    type.Operation("StopForwardSpeedByAnim", &MoveForward::StopForwardSpeedByAnim);
}

float MoveForward::GetSpeedWithMultiplicator(float speed) {
    return speed * Library::Instance()->m_ForwardSpeedMultiplicator;
}

void MoveForward::Initialization() {
    m_TargetForwardSpeed = Library::Instance()->m_PlayerForwardSpeed;
    SetChangeForwardSpeedDuration(m_ChangeForwardSpeedDuration);
    m_CanMove = true;
}

// The gap is measured once, here, and SetForwardSpeed does not measure it again, so the rate stays
// the same for later targets. A duration of zero or less gives the largest float, which closes the
// gap in the next step that takes any time.
void MoveForward::SetChangeForwardSpeedDuration(float duration) {
    const float gap = std::abs(CurrentForwardSpeed() - GetSpeedWithMultiplicator(m_TargetForwardSpeed));
    m_CurrentSpeedToForwardSpeed = duration > 0 ? gap / duration : std::numeric_limits<float>::max();
}

void MoveForward::ManualUpdate() {
    m_CurrentForwardSpeed =
        UpdateForwardSpeed(m_CurrentForwardSpeed, m_TargetForwardSpeed, m_CurrentSpeedToForwardSpeed);
}

float MoveForward::UpdateForwardSpeed(float currentSpeed, float targetSpeed, float rate) {
    return engine::MoveTowards(currentSpeed, targetSpeed, rate * engine::Time::Delta());
}

float MoveForward::ManualLateUpdate() {
    if (!m_CanMove) return 0;
    Move();
    // A stored speed of 3 with a target of 6 gives 0.5; a target of 0 gives 0 rather than a
    // division by zero.
    return m_TargetForwardSpeed != 0 ? m_CurrentForwardSpeed / m_TargetForwardSpeed : 0;
}

void MoveForward::Move() {
    Object().SetPosition(Object().Position() + engine::FORWARD * (CurrentForwardSpeed() * engine::Time::Delta()));
}

void MoveForward::SetForwardSpeed(float speed, bool instant) {
    m_TargetForwardSpeed = speed;
    if (instant) m_CurrentForwardSpeed = speed;
}

void MoveForward::SetForwardSpeedByAnim(float speed, float duration) {
    StopForwardSpeedByAnim();
    tween::Field(*this, m_CurrentForwardSpeed, speed, duration).Named(std::string(FORWARD_SPEED_ID));
}

void MoveForward::StopForwardSpeedByAnim() {
    tween::Kill(FORWARD_SPEED_ID);
}

void MoveForward::SetForwardPosition(float position) {
    StopForwardPosition();
    // At rest the duration below would divide by zero. An earlier glide has been stopped by now
    // all the same.
    if (m_CurrentForwardSpeed == 0) return;
    const engine::Vec3 from = Object().Position();
    tween::Move(Object(), {from.x, from.y, position}, std::abs((position - from.z) / m_CurrentForwardSpeed))
        .Named(std::string(TARGET_POS_ID));
}

void MoveForward::StopForwardPosition() {
    tween::Kill(TARGET_POS_ID);
}

}  // namespace sablewing::QXJ
