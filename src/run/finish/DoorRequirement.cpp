#include "run/finish/DoorRequirement.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/character/CharacterModel.h"
#include "run/finish/FinishDoor.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

void DoorRequirement::Describe(engine::TypeInfo<DoorRequirement>& type) {
    type.Field("m_Door", &DoorRequirement::m_Door);
    type.Field("m_Gate", &DoorRequirement::m_Gate);
    type.Field("m_Label", &DoorRequirement::m_Label);
    type.Field("m_TooShort", &DoorRequirement::m_TooShort);
    type.Field("m_StampAfter", &DoorRequirement::m_StampAfter);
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
    if (!runner) return;
    const float past = runner->Object().Position().z - Object().Position().z;
    const bool isOpen = m_Door->m_DoorValidated->ActiveSelf();
    // Stamped as the head goes under, while the door is still well in view. A long frame can bring the head to the
    // trigger a little later, and then the door opens after all.
    if (isOpen) m_TooShort->SetActive(false);
    if (m_IsDecided || past < m_StampAfter) return;
    m_IsDecided = true;
    if (isOpen) return;
    // Through the whole number and its ring.
    const engine::Rect text = m_Label->TextRect();
    const auto mark = m_TooShort->GetComponent<engine::RectTransform>();
    mark->SetSize({text.size.x, mark->LocalRect().size.y});
    m_TooShort->SetLocalPosition({text.Center(), 0});
    m_TooShort->SetActive(true);
}

}  // namespace sablewing::QXJ
