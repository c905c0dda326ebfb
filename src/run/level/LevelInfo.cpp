/*
 * Drops the unneeded key brick from a hand-made level and works out the ring target of a generated
 * one. The target comes from walking the stored bricks in order while tracking which colours the
 * runner can have, so the brick list must be set before the count is computed.
 */
#include "run/level/LevelInfo.h"

#include "engine/ui/Canvas.h"
#include "run/character/CharacterModel.h"
#include "run/level/LevelBrick.h"
#include "run/level/LevelBuilder.h"
#include "run/level/LevelManager.h"
#include "run/level/RingColorLevelBrick.h"

namespace sablewing::QXJ {

void LevelInfo::Describe(engine::TypeInfo<LevelInfo>& type) {
    type.Field("m_StartPoint", &LevelInfo::m_StartPoint);
    type.Field("m_EndPoint", &LevelInfo::m_EndPoint);
    type.Field("m_KeyLevelBrick", &LevelInfo::m_KeyLevelBrick);
    type.Field("m_LevelBuilder", &LevelInfo::m_LevelBuilder);
    type.Field("m_FeverModeActivated", &LevelInfo::m_FeverModeActivated);
    type.Field("m_RightRingCount", &LevelInfo::m_RightRingCount);
}

void LevelInfo::HandleCreate() {
    // InKeyLevel(true) is also false once the key has been recovered, so a retry of a key level
    // loses the brick too.
    if (!m_KeyLevelBrick || LevelManager::InKeyLevel(true)) return;
    // The builder drops the brick while it still exists, and the rest are placed again afterwards
    // without it.
    m_LevelBuilder->RemoveBrick(*m_KeyLevelBrick);
    engine::Destroy(m_KeyLevelBrick->Object());
    m_LevelBuilder->PlaceBricks();
}

void LevelInfo::ComputeTotalRightRingCount() {
    if (m_LevelBricks.empty()) return;

    int total = INITIAL_RING_COUNT;
    GameplayColors first = CharacterModel::Instance()->Color();
    GameplayColors second = first;
    for (const auto& brick : m_LevelBricks) {
        if (IsCountedRingType(brick->LevelBrickType())) {
            const auto& counts = brick->GetComponent<RingColorComputer>()->GetRingsColorCount();
            // The better of the two possible colours counts: with 4 rings of one and 6 of the
            // other, the brick adds 6. Before the first gate both are the runner's own colour.
            total += std::max(counts.at(IndexOf(first)), counts.at(IndexOf(second)));
        } else if (IsColorGateType(brick->LevelBrickType())) {
            const auto gate = brick->GetComponent<ColorLevelBrick>();
            first = gate->FirstGameplayColor();
            second = gate->SecondGameplayColor();
        }
    }
    m_RightRingCount = total;
}

void LevelPerformance::Describe(engine::TypeInfo<LevelPerformance>& type) {
    type.Field("m_Canvas", &LevelPerformance::m_Canvas);
}

}  // namespace sablewing::QXJ
