#include "run/elements/BumperBehaviour.h"

#include "engine/render/ParticleSystem.h"
#include "presentation/tweening/DOTweener.h"
#include "run/character/CharacterModel.h"

namespace sablewing::QXJ {

void BumperBehaviour::Describe(engine::TypeInfo<BumperBehaviour>& type) {
    type.Base<DetectionBehaviour>();
    type.Field("m_EndBumpPosition", &BumperBehaviour::m_EndBumpPosition);
    type.Field("m_BumperFX", &BumperBehaviour::m_BumperFX);
    type.Field("m_Animations", &BumperBehaviour::m_Animations);
    type.Field("m_IsLandingBumper", &BumperBehaviour::m_IsLandingBumper);
}

void BumperBehaviour::CharacterDetection(CharacterModel& model) {
    if (!m_IsLandingBumper) TriggerBumper(model);
}

void BumperBehaviour::TriggerBumper(CharacterModel& model) {
    model.Bump(*m_EndBumpPosition);
    if (m_BumperFX) m_BumperFX->Play();
    for (const auto& animation : m_Animations) animation->Play();
}

}  // namespace sablewing::QXJ
