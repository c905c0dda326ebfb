/*
 * Two components listen to the neck's ring changes: one writes the total and floats gains, the
 * other answers losses. Both attach on enable to the neck that exists then, and detach on disable.
 * The counter starts from the level manager's count and afterwards takes the count that each
 * change carries. Its label is hidden once the finish line rings are added, and shown again by the
 * next enable that finds a neck.
 */
#include "run/hud/RingCount.h"

#include <utility>

#include "engine/ui/Label.h"
#include "presentation/widgets/FlashEffect.h"
#include "presentation/widgets/FloatingTextSpawner.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/flow/Library.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

void RingCount::Describe(engine::TypeInfo<RingCount>& type) {
    type.Field("m_RingCountText", &RingCount::m_RingCountText);
    type.Field("m_CollectRingTextSpawner", &RingCount::m_CollectRingTextSpawner);
    type.Field("m_CollectRingTextSpawnerRemote", &RingCount::m_CollectRingTextSpawnerRemote);
}

void RingCount::HandleEnable() {
    const auto neck = CharacterNeckController::Instance();
    // Without a neck nothing is subscribed and the label keeps its text; the next attempt is the
    // next enable.
    if (!neck) return;
    SetRingCountText(LevelManager::Instance()->RingRecoltedCount());
    neck->OnRingNeckChanged.Subscribe(this, &RingCount::OnRingNeckChanged);
    CharacterModel::OnFinishLineRingsAdded.Subscribe(this, &RingCount::OnFinishLineRingsAdded);
    m_RingCountText->Object().SetActive(true);
}

void RingCount::HandleDisable() {
    for (const auto& spawner : {m_CollectRingTextSpawner, m_CollectRingTextSpawnerRemote}) {
        if (spawner) spawner->Clear();
    }
    // The neck is looked up again, not held since the enable, because it may be gone by now.
    if (const auto neck = CharacterNeckController::Instance()) neck->OnRingNeckChanged.UnsubscribeAll(this);
    CharacterModel::OnFinishLineRingsAdded.UnsubscribeAll(this);
}

void RingCount::OnRingNeckChanged(const RingNeckChange& change) {
    SetRingCountText(change.ringCount);
    if (change.ringAdded) SpawnCollectRingText(change.ringCountAdded);
}

void RingCount::OnFinishLineRingsAdded() {
    m_RingCountText->Object().SetActive(false);
}

void RingCount::SetRingCountText(int count) {
    m_RingCountText->SetText(std::to_string(count));
}

// A gain of 5 floats as "+5", white with an outline picked by the runner's colour at that moment.
// Without the remote spawner gains float nothing, while the total is still written.
void RingCount::SpawnCollectRingText(int ringCountAdded) {
    if (!m_CollectRingTextSpawnerRemote) return;
    const auto outline = Library::Instance()->GetOutlineColorByGameplayColor(CharacterModel::Instance()->Color());
    m_CollectRingTextSpawnerRemote->Spawn(fmt::format("{}{}", TEXT_SPAWNER_PREFIX, ringCountAdded), engine::WHITE,
                                          outline);
}

void RingCountNegativeFeedback::Describe(engine::TypeInfo<RingCountNegativeFeedback>& type) {
    type.Field("m_CollectRingTextSpawner", &RingCountNegativeFeedback::m_CollectRingTextSpawner);
    type.Field("m_FlashEffect", &RingCountNegativeFeedback::m_FlashEffect);
}

void RingCountNegativeFeedback::HandleEnable() {
    if (const auto neck = CharacterNeckController::Instance()) {
        // The starting count has to be known before the first change arrives, since the loss of an
        // emptied neck is worked out from it.
        m_LastRingCount = neck->RingCount();
        neck->OnRingNeckChanged.Subscribe(this, &RingCountNegativeFeedback::OnRingNeckChanged);
    }
}

void RingCountNegativeFeedback::HandleDisable() {
    m_CollectRingTextSpawner->Clear();
    if (const auto neck = CharacterNeckController::Instance()) neck->OnRingNeckChanged.UnsubscribeAll(this);
}

void RingCountNegativeFeedback::OnRingNeckChanged(const RingNeckChange& change) {
    // Stored before the early return, so that gains move the count too. After a gain from 5 to 8,
    // an emptied neck gives a loss of -8; if gains were skipped here it would give -5.
    const int before = std::exchange(m_LastRingCount, change.ringCount);
    if (change.ringAdded) return;
    // An emptied neck reports no change, so the loss is what it held; a loss of nothing floats no "0".
    const int lost = change.ringCount == 0 ? -before : change.ringCountAdded;
    // A loss to an obstacle floats no number, but the flash below still plays, as it does for a
    // loss of nothing.
    if (!change.byObstacle && lost != 0) m_CollectRingTextSpawner->Spawn(std::to_string(lost));
    m_FlashEffect->SimpleFlash();
}

}  // namespace sablewing::QXJ
