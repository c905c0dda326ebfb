/*
 * Runs an intro in a fixed order. Creation shows the clip in place of the main camera and locks
 * the controls; FinishClip swaps the two back, places the figure and starts the routine that
 * launches the flight after a delay. FinishClip leaves the lock in place: it is given back by the
 * flight's end, or by the destroy handler if that end was not reached.
 */
#include "run/level/ClipManager.h"

#include "core/controls/ControlManager.h"
#include "engine/animation/Animator.h"
#include "run/level/FollowBezierPath.h"

namespace sablewing::QXJ {

using Tarnwell::Controls::ControlManager;

void CharacterInDanger::Describe(engine::TypeInfo<CharacterInDanger>& type) {
    type.Field("m_HelicopterAnimator", &CharacterInDanger::m_HelicopterAnimator);
}

void CharacterInDanger::LaunchAnimation() {
    m_HelicopterAnimator->SetTrigger(LAUNCH_HELICOPTER);
}

void ClipManager::Describe(engine::TypeInfo<ClipManager>& type) {
    type.Field("m_MainCamera", &ClipManager::m_MainCamera);
    type.Field("m_ClipObject", &ClipManager::m_ClipObject);
    type.Field("m_FollowBezierPath", &ClipManager::m_FollowBezierPath);
    type.Field("m_CharacterInDangerObject", &ClipManager::m_CharacterInDangerObject);
    type.Field("m_Target", &ClipManager::m_Target);
    type.Field("m_CharacterInDangerRotation", &ClipManager::m_CharacterInDangerRotation);
    type.Field("m_LaunchFollowBezierPathDelay", &ClipManager::m_LaunchFollowBezierPathDelay);
    type.Operation("FinishClip", &ClipManager::FinishClip);
}

void ClipManager::HandleCreate() {
    m_ClipObject->SetActive(true);
    m_MainCamera->SetActive(false);
    ControlManager::Instance().AddLock(INPUT_LOCK);
}

void ClipManager::HandleDestroy() {
    // The flight releases the lock when it ends, which now it never will.
    if (!m_FollowBezierPath || !m_FollowBezierPath->HasArrived()) {
        // A path that is missing counts as a flight that never arrived. After an arrival the lock
        // has already been given back, so it is not released twice.
        ControlManager::Instance().ReleaseLock(INPUT_LOCK);
    }
}

void ClipManager::FinishClip() {
    // The main camera comes on before the clip, with its own camera, goes off, so neither step
    // leaves the scene without one.
    m_MainCamera->SetActive(true);
    m_ClipObject->SetActive(false);
    InstantiateCharacterInDanger();
}

void ClipManager::InstantiateCharacterInDanger() {
    auto& figure =
        engine::Instantiate(*m_CharacterInDangerObject, {.parent = Object(),
                                                         .position = m_Target->Position(),
                                                         .rotation = engine::FromEuler(m_CharacterInDangerRotation)});
    figure.LaunchAnimation();
    StartRoutine(CO_LaunchFollowBezierPath());
}

engine::Routine ClipManager::CO_LaunchFollowBezierPath() {
    // The path is set up before the wait and launched after it, so its initial state already holds
    // during the delay.
    m_FollowBezierPath->Initialization();
    co_await engine::Seconds(m_LaunchFollowBezierPathDelay);
    m_FollowBezierPath->LaunchBezier();
}

}  // namespace sablewing::QXJ
