#include "run/finish/DoorRequirement.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/finish/FinishDoor.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/finish/ShrinkNearCamera.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

void DoorRequirement::Describe(engine::TypeInfo<DoorRequirement>& type) {
    type.Field("m_Door", &DoorRequirement::m_Door);
    type.Field("m_Gate", &DoorRequirement::m_Gate);
    type.Field("m_Label", &DoorRequirement::m_Label);
    type.Field("m_TooShort", &DoorRequirement::m_TooShort);
    type.Field("m_Wings", &DoorRequirement::m_Wings);
}

int DoorRequirement::RingsToReach(float height) {
    // A hair of tolerance, so that a height of exactly so many rings needs no ring more.
    return std::max(0, engine::CeilToInt((height - Library::PLAYER_HEIGHT) / Library::RING_HEIGHT - 1e-3f));
}

void DoorRequirement::Start() {
    const float height = m_Gate->Position().y - Object().Position().y;
    m_Need = RingsToReach(height);
    m_Label->SetText(fmt::format("<sprite name=Ring>{}", m_Need));
    // Past the line no ring lies on the track, so the neck is as long as it will be at the doors: a door out of its
    // reach is told while it is still far ahead, and not as the board sweeps down past the neck.
    FinishLineBehaviour::OnFinishLineReached.Subscribe(this, [this] { m_IsOnTheLine = true; });
}

void DoorRequirement::Update() {
    if (!m_IsOnTheLine) return;
    const auto runner = CharacterModel::Instance();
    if (!runner) return;
    const bool isOpen = m_Door->m_DoorValidated->ActiveSelf();
    // Once the runner is past, only the door's opening changes it: a long frame can bring the head to the trigger a
    // little later, and the rings that the doors lift the neck by come later still.
    const bool isPast = Object().Position().z < runner->Object().Position().z;
    const bool isShort = isPast ? m_TooShort->ActiveSelf() : runner->CharacterNeckController().RingCount() < m_Need;
    StrikeOut(isShort && !isOpen);
}

void DoorRequirement::StrikeOut(bool isShort) {
    if (isShort == m_TooShort->ActiveSelf()) return;
    // Once the head is under the board, the board stands between the camera and the neck, across it.
    if (m_Wings) m_Wings->MakeWayFor(isShort ? engine::Ref(CharacterModel::Instance()->Object()) : nullptr);
    if (isShort) {
        // Through the whole number and its ring.
        const engine::Rect text = m_Label->TextRect();
        const auto mark = m_TooShort->GetComponent<engine::RectTransform>();
        mark->SetSize({text.size.x, mark->LocalRect().size.y});
        m_TooShort->SetLocalPosition({text.Center(), 0});
    }
    m_TooShort->SetActive(isShort);
}

}  // namespace sablewing::QXJ
