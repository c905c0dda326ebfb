/*
 * Lowers the runner into a basin, lifts it out again, and watches whether its head goes under.
 * Four triggers drive it: entering and leaving each work once, the surface splashes, and the
 * drowning zone sets or clears `m_CharacterHead`. `Update` checks the head's height only while
 * that reference is set, and stops for good once the runner has drowned.
 */
#include "run/character/SwimmingPool.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/audio/AudioManager.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/character/Head.h"
#include "run/elements/PhysicTrigger.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/VibrationManager.h"

namespace sablewing::QXJ {

void SwimmingPool::Describe(engine::TypeInfo<SwimmingPool>& type) {
    type.Field("m_TriggerEnter", &SwimmingPool::m_TriggerEnter);
    type.Field("m_TriggerExit", &SwimmingPool::m_TriggerExit);
    type.Field("m_WaterTrigger", &SwimmingPool::m_WaterTrigger);
    type.Field("m_DrowningTrigger", &SwimmingPool::m_DrowningTrigger);
    type.Field("m_WaterSplashFX", &SwimmingPool::m_WaterSplashFX);
    type.Field("m_Target", &SwimmingPool::m_Target);
    type.Field("m_MoveToEnterDuration", &SwimmingPool::m_MoveToEnterDuration);
    type.Field("m_MoveToExitDuration", &SwimmingPool::m_MoveToExitDuration);
    type.Field("m_DrowningYPos", &SwimmingPool::m_DrowningYPos);
}

void SwimmingPool::HandleCreate() {
    m_TriggerEnter->TriggerEnter.Subscribe(this, &SwimmingPool::Enter);
    m_TriggerExit->TriggerEnter.Subscribe(this, &SwimmingPool::Exit);
    m_WaterTrigger->TriggerEnter.Subscribe(this, &SwimmingPool::Splash);
    // The head is fetched from the neck controller, whichever collider set off the trigger.
    // Leaving the zone clears it, which ends the watch.
    m_DrowningTrigger->TriggerEnter.Subscribe(
        this, [this](engine::Collider&) { m_CharacterHead = CharacterNeckController::Instance()->CharacterHead(); });
    m_DrowningTrigger->TriggerExit.Subscribe(this, [this](engine::Collider&) { m_CharacterHead = nullptr; });
}

void SwimmingPool::Enter() {
    // Unsubscribing makes this happen once. A second entry would overwrite the saved height with
    // one from inside the basin.
    m_TriggerEnter->TriggerEnter.Unsubscribe(this, &SwimmingPool::Enter);
    CharacterModel& character = *CharacterModel::Instance();
    m_InitialPositionY = character.Object().Position().y;
    character.GoToSwimmingPool(true, m_Target->Position().y, m_MoveToEnterDuration);
}

void SwimmingPool::Exit() {
    m_TriggerExit->TriggerEnter.Unsubscribe(this, &SwimmingPool::Exit);
    // The runner returns to the height saved by `Enter`, so the entry trigger has to fire before
    // this one.
    CharacterModel::Instance()->GoToSwimmingPool(false, m_InitialPositionY, m_MoveToExitDuration);
}

void SwimmingPool::Splash(engine::Collider& other) {
    // Other colliders that touch the water make no splash.
    if (!other.GetComponent<CharacterModel>()) return;
    engine::SceneObject& splash = m_WaterSplashFX->Object();
    const engine::Vec3 runner = other.Object().Position();
    // The effect moves under the runner but keeps its own height. With the runner at (2, 1, 30)
    // and the effect at height 0.4, it plays at (2, 0.4, 30).
    splash.SetPosition({runner.x, splash.Position().y, runner.z});
    m_WaterSplashFX->Play();
    Tarnwell::Audio::AudioManager::Play(AudioEvents::WaterSplash);
}

void SwimmingPool::Update() {
    if (!m_CharacterHead || m_HeadDrowning) return;
    // The limit is relative to the pool: at height 3 with an offset of -0.6, a head at 2.3 is
    // under the limit of 2.4.
    const bool isUnder = m_CharacterHead->Object().Position().y < Object().Position().y + m_DrowningYPos;
    // The runner is told only when the head is under, and its answer decides. On false the pool
    // asks again at the next update; on true the flag below ends the asking, so the vibration
    // comes once.
    if (!isUnder || !CharacterModel::Instance()->OnHeadIsInsideWater()) return;
    m_HeadDrowning = true;
    VibrationManager::Instance()->Vibration(HapticType::Failure);
}

}  // namespace sablewing::QXJ
