#include "run/elements/Damager.h"

#include "engine/math/Random.h"
#include "presentation/audio/AudioManager.h"
#include "run/character/CharacterNeckController.h"
#include "run/elements/PhysicTrigger.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/VibrationManager.h"

namespace sablewing::QXJ {

using Tarnwell::Audio::AudioManager;

void Damager::Describe(engine::TypeInfo<Damager>& type) {
    type.Field("m_Damage", &Damager::m_Damage);
    type.Field("m_PhysicTriggers", &Damager::m_PhysicTriggers);
}

void Damager::HandleCreate() {
    for (const auto& trigger : m_PhysicTriggers) trigger->TriggerEnter.Subscribe(this, &Damager::Hit);
}

void Damager::Hit() {
    if (std::exchange(m_IsTriggered, true)) return;
    if (!CharacterNeckController::Instance()->TryRemoveRingNeck(m_Damage, true)) return;
    AudioManager::Play(AudioEvents::Obstacle_LostRings, {.pitch = engine::Random().Range(0.9f, 1.1f)});
    VibrationManager::Instance()->Vibration(HapticType::HeavyImpact);
}

}  // namespace sablewing::QXJ
