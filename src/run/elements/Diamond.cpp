#include "run/elements/Diamond.h"

#include "engine/physics/Collider.h"
#include "presentation/audio/AudioManager.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/Coins.h"
#include "run/flow/VibrationManager.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

using Tarnwell::Audio::AudioManager;

void Diamond::Describe(engine::TypeInfo<Diamond>& type) {
    type.Base<Collectible>();
    type.Field("m_CollectEffect", &Diamond::m_CollectEffect);
    type.Field("m_CollectGoldenEffect", &Diamond::m_CollectGoldenEffect);
    type.Field("m_Renderer", &Diamond::m_Renderer);
}

void Diamond::Start() {
    m_IsGolden = LevelManager::InBonusLevel(false);
}

void Diamond::HandleTriggerEnter(engine::Collider& other) {
    if (other.Object().Tag() != CHARACTER_TAG || std::exchange(m_Lock, true)) return;

    engine::Instantiate(*m_CollectEffect, {.position = Object().Position()});
    VibrationManager::Instance()->Vibration(HapticType::MediumImpact);
    AudioManager::Play(AudioEvents::Diamonds_Collect, {.pitch = 0.75f});
    const int amount = m_IsGolden ? 2 : 1;
    Coins::Gain(amount);
    OnCollected.Raise(amount);
    engine::Destroy(Object());
}

}  // namespace sablewing::QXJ
