#include "run/elements/ColorChangerTrigger.h"

#include "presentation/audio/AudioManager.h"
#include "run/character/CharacterModel.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/VibrationManager.h"

namespace sablewing::QXJ {

using Tarnwell::Audio::AudioManager;

void ColorChangerTrigger::Describe(engine::TypeInfo<ColorChangerTrigger>& type) {
    type.Field("m_Color", &ColorChangerTrigger::m_Color);
    type.Field("m_LinkedColorChangerTrigger", &ColorChangerTrigger::m_LinkedColorChangerTrigger);
}

void ColorChangerTrigger::HandleTriggerEnter(engine::Collider&) {
    if (m_IsTriggered || (m_LinkedColorChangerTrigger && m_LinkedColorChangerTrigger->IsTriggered())) return;
    m_IsTriggered = true;

    const bool inFeverMode = CharacterModel::Instance()->InFeverMode();
    if (!inFeverMode) {
        AudioManager::Play(AudioEvents::ColorChangerTrigger);
        VibrationManager::Instance()->Vibration(HapticType::MediumImpact);
    }
    OnColorChangerIsTrigger.Raise(m_Color, inFeverMode);
}

}  // namespace sablewing::QXJ
