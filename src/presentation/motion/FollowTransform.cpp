/*
 * Holds two ways for an object to follow a target. FollowTransform keeps an offset that turns with
 * the target, eases towards the result with velocities carried from call to call, and acts only in
 * its chosen update step. SmoothFollow moves at a limited speed towards the target plus a fixed
 * offset, on one axis if asked.
 */
#include "presentation/motion/FollowTransform.h"

#include "core/extensions/QuaternionExtensions.h"

namespace Tarnwell::Widgets {

using engine::Vec3;

void FollowTransform::Describe(engine::TypeInfo<FollowTransform>& type) {
    type.Field("m_Target", &FollowTransform::m_Target);
    type.Field("m_UpdateType", &FollowTransform::m_UpdateType);
    type.Field("m_FollowXYZ", &FollowTransform::m_FollowXYZ);
    type.Field("m_SmoothPosition", &FollowTransform::m_SmoothPosition);
    type.Field("m_SmoothRotation", &FollowTransform::m_SmoothRotation);
    type.Field("m_OffsetPosition", &FollowTransform::m_OffsetPosition);
    type.Field("m_OffsetRotation", &FollowTransform::m_OffsetRotation);
    type.Field("m_OffsetDivider", &FollowTransform::m_OffsetDivider);
    type.Operation("ManualUpdate", &FollowTransform::ManualUpdate);
}

void FollowTransform::HandleCreate() {
    // Takes the offsets from where both objects stand at creation, replacing the described ones if
    // there is a target.
    SetTarget(m_Target, true);
}

void FollowTransform::SetTarget(engine::Ref<engine::SceneObject> target, bool useCurrentOffset) {
    m_Target = target;
    if (!target) return;
    // Axes that are not followed stay at this position, even when the target moves on.
    m_ReferencePosition = target->Position();
    if (!useCurrentOffset) return;
    m_OffsetPosition = Object().Position() - target->Position();
    m_OffsetRotation = Object().EulerAngles() - target->EulerAngles();
}

Vec3 FollowTransform::GetTargetPosition() const {
    Vec3 position = m_ReferencePosition;
    for (int axis = 0; axis < 3; ++axis) {
        // Following only x with a divider of 2, a reference of (2, 0, 0) and a target at (10, 4,
        // 0) give (5, 0, 0) before the offset. The divider of a followed axis must not be 0.
        if (m_FollowXYZ[axis]) position[axis] = m_Target->Position()[axis] / m_OffsetDivider[axis];
    }
    // The offset is turned by the target's rotation, so the object swings around it; this also
    // moves axes that are not followed.
    return position + m_Target->Rotation() * m_OffsetPosition;
}

engine::Quat FollowTransform::GetTargetRotation() const {
    return m_Target->Rotation() * engine::FromEuler(m_OffsetRotation);
}

void FollowTransform::FollowIf(UpdateType step) {
    if (step != m_UpdateType || !m_Target) return;
    Object().SetPosition(engine::SmoothDamp(Object().Position(), GetTargetPosition(), m_CurrentMoveVelocity,
                                            m_SmoothPosition, engine::Time::Delta()));
    Object().SetRotation(QuaternionExtensions::SmoothDamp(Object().Rotation(), GetTargetRotation(),
                                                          m_CurrentAngularVelocity, m_SmoothRotation));
}

void SmoothFollow::Describe(engine::TypeInfo<SmoothFollow>& type) {
    type.Field("m_Target", &SmoothFollow::m_Target);
    type.Field("m_SmoothPosition", &SmoothFollow::m_SmoothPosition);
    type.Field("m_SmoothRotation", &SmoothFollow::m_SmoothRotation);
    type.Field("m_Offset", &SmoothFollow::m_Offset);
    type.Field("m_OnlyY", &SmoothFollow::m_OnlyY);
    type.Field("m_OnlyX", &SmoothFollow::m_OnlyX);
    type.Operation("ResetPosition", &SmoothFollow::ResetPosition);
}

void SmoothFollow::ResetPosition() {
    // Goes to the world origin without rotation, not to the target.
    Object().SetPosition(Vec3());
    Object().SetRotation(engine::Quat());
}

void SmoothFollow::Update() {
    if (!m_Target) return;
    const Vec3 own = Object().Position();
    Vec3 goal = m_Target->Position() + m_Offset;
    // If both flags are set, m_OnlyX wins. The rotation is followed only when neither is.
    if (m_OnlyX) {
        goal = {goal.x, own.y, own.z};
    } else if (m_OnlyY) {
        goal = {own.x, goal.y, own.z};
    } else {
        // m_SmoothRotation is the share of the remaining turn taken in each update: 0.1 is a
        // tenth.
        Object().SetRotation(engine::Slerp(Object().Rotation(), m_Target->Rotation(), m_SmoothRotation));
    }
    // m_SmoothPosition is a speed in units per second: at 5, a frame of 0.02 seconds moves the
    // object by at most 0.1, and never past the goal.
    Object().SetPosition(engine::MoveTowards(own, goal, engine::Time::Delta() * m_SmoothPosition));
}

}  // namespace Tarnwell::Widgets
