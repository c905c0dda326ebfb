/*
 * Works out the multipliers of the finish doors from the level's target height and the rings it
 * holds. Start collects the monuments' heights, picks a target among them, turns that into a step
 * between doors, and numbers the doors so that the highest one a full ring count can open gets the
 * full multiplier. During the run, each door that opens passes its value to LevelManager.
 */
#include "run/finish/FinishLineController.h"

#include "run/finish/FinishDoor.h"
#include "run/finish/SizeComparer.h"
#include "run/finish/SizeObjectiveAsset.h"
#include "run/flow/Data.h"
#include "run/flow/Library.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

void FinishLineController::Describe(engine::TypeInfo<FinishLineController>& type) {
    type.Field("m_FinishDoors", &FinishLineController::m_FinishDoors);
}

void FinishLineController::HandleCreate() {
    FinishDoor::OnTrigger.Subscribe(
        this, [](float multiplier, engine::Color) { LevelManager::Instance()->SetFinalMultiplier(multiplier); });
}

void FinishLineController::Start() {
    MultiplierInitialization();
}

void FinishLineController::MultiplierInitialization() {
    const auto comparer = engine::FindComponent<SizeComparer>();
    // Without a row of monuments the doors keep their default multiplier.
    if (!comparer) return;

    std::vector<float> heights;
    for (const auto& monument : comparer->SizeObjectives())
        heights.push_back(monument->VisualHeightByScaleAndPositionYOffsetByScale());
    const int level = engine::ToInt(Data::Current().level + 1.0);
    const auto target = ComputeTargetHeight(level, Library::Instance()->GetObjectivesProgression(), heights,
                                            LevelManager::InBonusLevel(false));
    if (!target) {
        engine::log::Error("The progression and the row of monuments give level {} no target height", level);
        return;
    }

    m_RingCountMax = LevelManager::Instance()->GetTotalRingCountInCurrentLevel();
    const float step = ComputeEndMultiplierOffset(*target, m_RingCountMax);
    // The highest door within reach is as many steps from the start value as there are doors.
    int steps = static_cast<int>(m_FinishDoors.size()) - HighestDoorReached(m_RingCountMax);
    // With 10 doors of which index 7 is the highest in reach, steps begins at 3: door 0 gets 1 + 3
    // * step and door 7 gets 1 + 10 * step, which is the ratio that the step was divided from.
    for (const auto& door : m_FinishDoors) door->Initialization(START_MULTIPLIER_VALUE + step * steps++);
}

std::optional<float> FinishLineController::ComputeTargetHeight(int level, std::span<const int> progression,
                                                               std::span<const float> heights, bool isBonusLevel) {
    if (progression.empty()) return std::nullopt;
    const auto last = progression.end() - 1;
    // The search stops short of the last entry, so a level past the whole table gets the last one
    // instead of an end iterator that can't be read.
    const auto due = std::find_if(progression.begin(), last, [level](int entry) { return entry >= level; });
    const std::size_t i = due - progression.begin();
    if (i >= heights.size()) return std::nullopt;

    if (level < *due) {
        if (i == 0) return std::nullopt;
        // The search passed over due[-1] because it is below level, so the divisor is above 0.
        // With progression 3, 7, 12 and heights 10, 20, 40, level 5 lies halfway from 3 to 7 and
        // gets 15.
        return engine::Lerp(heights[i - 1], heights[i], static_cast<float>(level - due[-1]) / (*due - due[-1]));
    }
    // From here on the level is on its entry or past the last one. In the same example, level 12
    // and those after it get 40 + 50 = 90 outside bonus levels.
    if (due == last && !isBonusLevel) return heights[i] + BONUS_OBJECTIVE_HEIGHT;
    if (i + 1 >= heights.size()) return std::nullopt;
    // A level right on its entry aims halfway to the next monument: level 7 gets 20 + (40 - 20) *
    // 0.5 = 30.
    return heights[i] + (heights[i + 1] - heights[i]) * 0.5f;
}

int FinishLineController::HighestDoorReached(int ringCount) const {
    const float height = ringCount * Library::RING_HEIGHT + Library::PLAYER_HEIGHT;
    // Goes down from the top until a door is low enough: a height of 6 fails at 7 for index 3 and
    // passes at 5.375 for index 2. Index 0 is the answer even if its height is not reached.
    int door = static_cast<int>(m_FinishDoors.size()) - 1;
    while (door > 0 && height < FINISH_DOOR_HEIGHT_START + FINISH_DOOR_HEIHGT_OFFSET * door) --door;
    return door;
}

float FinishLineController::ComputeEndMultiplierOffset(float objectiveOffset, int totalRingCountInCurrentLevel) const {
    if (totalRingCountInCurrentLevel <= 0) return END_MULTIPLIER_VALUE_NEW_OFFSET;
    const float ringsNeeded = std::floor((objectiveOffset - Library::PLAYER_HEIGHT) / Library::RING_HEIGHT);
    // For 300 rings needed, 100 in the level and 10 doors, the step is (3 - 1) / 10 = 0.2. For 150
    // needed it would be 0.05, which is too small and becomes 0.04.
    const float step = (ringsNeeded / totalRingCountInCurrentLevel - START_MULTIPLIER_VALUE) / m_FinishDoors.size();
    return step > END_MULTIPLIER_VALUE_OFFSET_MIN ? step : END_MULTIPLIER_VALUE_NEW_OFFSET;
}

}  // namespace sablewing::QXJ
