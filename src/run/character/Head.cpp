/*
 * Moves a head between the rings of a neck, and the runner's head to a zipline and back. SetTarget
 * either acts at once or starts a routine that waits; both ways then note the target and its
 * rotation and call SetPosition, which reparents the head and brings it to its offset. While
 * m_IsHooked is set, SetPosition leaves the head alone, so ring changes during a ride only update
 * the noted target, and ResetPosition later sends the head to the latest one.
 */
#include "run/character/Head.h"

#include "engine/tween/Tweens.h"
#include "run/character/SmoothDamper.h"
#include "run/flow/GameManager.h"
#include "run/flow/StateManager.h"

namespace sablewing::QXJ {

namespace tween = engine::tween;

void Head::Describe(engine::TypeInfo<Head>& type) {
    type.Field("m_PositionOffset", &Head::m_PositionOffset);
    type.Field("m_RotationOffset", &Head::m_RotationOffset);
    type.Field("m_SingleMoveSpeed", &Head::m_SingleMoveSpeed);
    type.Field("m_SingleMoveCurve", &Head::m_SingleMoveCurve);
    type.Field("m_MultiMoveSpeed", &Head::m_MultiMoveSpeed);
    type.Field("m_BumpForce", &Head::m_BumpForce);
    type.Field("m_BumpDuration", &Head::m_BumpDuration);
    type.Field("m_BumpMoveCurve", &Head::m_BumpMoveCurve);
}

void Head::HandleCreate() {
    // The instance id keeps the names apart, so that killing the tweens of one head leaves those
    // of another running.
    m_HeadMovementsID = fmt::format("{}{}", ANIM_HEAD_MOVEMENTS_ID, InstanceId());
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &Head::StateManager_UpdateStateChange);
}

void Head::StateManager_UpdateStateChange() {
    if (GameManager::Instance()->IsInMainMenu()) engine::Destroy(Object());
}

void Head::SetTarget(engine::SceneObject& target, const engine::Quat& rotation, bool ringAdded, bool instant,
                     float delay) {
    // Drops the climbs still waiting, or the head would later go up to a ring that has been hidden
    // since.
    if (!ringAdded) StopAllRoutines();
    if (!ringAdded && instant) {
        m_Target = target;
        m_TargetRotation = rotation;
        SetPosition(true);
    } else {
        StartRoutine(CO_SetTarget(target, rotation, instant, delay));
    }
}

engine::Routine Head::CO_SetTarget(engine::Ref<engine::SceneObject> target, engine::Quat rotation, bool instant,
                                   float delay) {
    co_await engine::Seconds(delay);
    m_Target = target;
    m_TargetRotation = rotation;
    SetPosition(instant);
}

void Head::SetPosition(bool instant) {
    if (m_IsHooked) return;
    SetParent(m_Target);
    // Also at a jump, or the head would keep the tilt of the swaying ring that it leaves.
    SetRotation(m_TargetRotation);
    tween::Kill(m_HeadMovementsID);
    if (instant) return Object().SetLocalPosition(m_PositionOffset);

    // Read after SetParent, so the distance is in the space of the new ring. With the default
    // speeds a gap of 0.125 takes 0.125 / 0.5 = 0.25 seconds without a bounce, and one of 0.6
    // takes 0.6 / 3 = 0.2 seconds plus the bounce.
    const engine::Vec3 from = Object().LocalPosition();
    const float distance = glm::distance(from, m_PositionOffset);
    if (distance <= MULTI_DISTANCE) {
        tween::LocalMove(Object(), m_PositionOffset, distance / m_SingleMoveSpeed)
            .Eased(m_SingleMoveCurve)
            .Named(m_HeadMovementsID);
        return;
    }
    const float bounce = from.y < m_PositionOffset.y ? m_BumpForce : -m_BumpForce;
    engine::Sequence(Object())
        .Then(tween::LocalMove(Object(), m_PositionOffset, distance / m_MultiMoveSpeed).Eased(engine::Ease::Linear))
        .Then(tween::LocalMoveY(Object(), bounce, m_BumpDuration).Eased(m_BumpMoveCurve))
        .Named(m_HeadMovementsID);
}

void Head::SetRotation(const engine::Quat& rotation) {
    Object().SetLocalRotation(rotation);
    if (m_RotationOffset != engine::Vec3()) Object().SetEulerAngles(Object().EulerAngles() + m_RotationOffset);
}

void CharacterHead::Describe(engine::TypeInfo<CharacterHead>& type) {
    type.Base<Head>();
    type.Field("m_BodySmoother", &CharacterHead::m_BodySmoother);
}

void CharacterHead::Update() {
    m_BodySmoother->ManualUpdate();
}

void CharacterHead::GoToZipline(engine::SceneObject& anchor, float duration, std::function<void()> moveFinished) {
    m_IsHooked = true;
    m_BodySmoother->Active(true);
    SetParent(anchor);
    // A neck that was swaying would otherwise hang askew for the whole ride.
    tween::LocalRotate(Object(), engine::Quat(), duration);
    tween::LocalMove(Object(), {0, -TARGET_POSITION_OFFSET_Y, 0}, duration).WhenCompleted(std::move(moveFinished));
}

void CharacterHead::ResetPosition() {
    // Has to be cleared first, or SetPosition would return at once and leave the head on the
    // anchor.
    m_IsHooked = false;
    m_BodySmoother->Active(false);
    SetPosition(false);
}

}  // namespace sablewing::QXJ
