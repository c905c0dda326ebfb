/*
 * Spawns an arrow on each listed ring and files it under that ring's colour. Whenever the runner's
 * material changes, the arrows of the runner's colour are switched on and the rest off.
 */
#include "run/level/TutorialArrowsManager.h"

#include "run/character/CharacterModel.h"
#include "run/elements/Ring.h"

namespace sablewing::QXJ {

void TutorialArrowsManager::Describe(engine::TypeInfo<TutorialArrowsManager>& type) {
    type.Field("m_ArrowTemplate", &TutorialArrowsManager::m_ArrowTemplate);
    type.Field("m_Positions", &TutorialArrowsManager::m_Positions);
}

void TutorialArrowsManager::HandleCreate() {
    // The arrows exist before the subscription, so the handler finds its lists filled. Until the
    // first change they keep the active state they were spawned with.
    SpawnTutorialArrows();
    CharacterModel::OnChangeMaterial.Subscribe(this, &TutorialArrowsManager::ChangeTutorialArrowsState);
}

void TutorialArrowsManager::SpawnTutorialArrows() {
    for (const auto& ring : m_Positions) {
        auto& arrow = engine::Instantiate(
            *m_ArrowTemplate,
            {.parent = ring->Object(), .position = ring->Object().Position(), .rotation = engine::Quat()});
        // Filed by the colour the ring has now; a later change of ring colour would not move the
        // arrow.
        m_TutorialArrows.at(IndexOf(ring->Color())).emplace_back(arrow);
    }
}

void TutorialArrowsManager::ChangeTutorialArrowsState() {
    const GameplayColors current = CharacterModel::Instance()->Color();
    for (GameplayColors color : ALL_GAMEPLAY_COLORS) {
        for (const auto& arrow : m_TutorialArrows[IndexOf(color)]) {
            // An arrow goes with its ring.
            if (arrow) arrow->SetActive(color == current);
        }
    }
}

}  // namespace sablewing::QXJ
