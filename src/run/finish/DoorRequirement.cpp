#include "run/finish/DoorRequirement.h"

#include "engine/ui/Label.h"
#include "run/character/CharacterModel.h"
#include "run/finish/FinishDoor.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

void DoorRequirement::Describe(engine::TypeInfo<DoorRequirement>& type) {
    type.Field("m_Door", &DoorRequirement::m_Door);
    type.Field("m_Gate", &DoorRequirement::m_Gate);
    type.Field("m_Label", &DoorRequirement::m_Label);
    type.Field("m_TooShort", &DoorRequirement::m_TooShort);
    type.Field("m_TriggerDepth", &DoorRequirement::m_TriggerDepth);
}

int DoorRequirement::RingsToReach(float height) {
    // A hair of tolerance, so that a height of exactly so many rings needs no ring more.
    return std::max(0, engine::CeilToInt((height - Library::PLAYER_HEIGHT) / Library::RING_HEIGHT - 1e-3f));
}

void DoorRequirement::Start() {
    const float height = m_Gate->Position().y - Object().Position().y;
    m_Label->SetText(fmt::format("<sprite name=Ring>{}", RingsToReach(height)));
}

void DoorRequirement::Update() {
    const auto runner = CharacterModel::Instance();
    if (m_IsDecided || !runner || runner->Object().Position().z < Object().Position().z + m_TriggerDepth) return;
    m_IsDecided = true;
    if (!m_Door->m_DoorValidated->ActiveSelf()) m_TooShort->SetActive(true);
}

}  // namespace sablewing::QXJ
