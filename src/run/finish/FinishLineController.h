#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/base/Singletons.h"

namespace sablewing::QXJ {

class FinishDoor;

/// Gives the doors their multipliers, so that a perfect run grows exactly to the height that its level should reach.
class FinishLineController final : public Tarnwell::Core::Singletons::SceneSingleton<FinishLineController> {
public:
    static constexpr float START_MULTIPLIER_VALUE = 1;
    static constexpr float BONUS_OBJECTIVE_HEIGHT = 50;              ///< Added to the last monument's height.
    static constexpr float FINISH_DOOR_HEIGHT_START = 2.125f;        ///< The runner's height that opens the first door,
    static constexpr float FINISH_DOOR_HEIHGT_OFFSET = 1.625f;       ///< and what each further door adds to it.
    static constexpr float END_MULTIPLIER_VALUE_OFFSET_MIN = 0.1f;   ///< A step between doors of no more than this
    static constexpr float END_MULTIPLIER_VALUE_NEW_OFFSET = 0.04f;  ///< is replaced by this one.

    static void Describe(engine::TypeInfo<FinishLineController>& type);

    /// The height for a perfect run of `level` (from 1), between the monuments of `heights` as `progression` paces
    /// them. Nothing when either table lacks an entry that is needed.
    static std::optional<float> ComputeTargetHeight(int level, std::span<const int> progression,
                                                    std::span<const float> heights, bool isBonusLevel);
    /// The step from one door's multiplier to the next.
    float ComputeEndMultiplierOffset(float objectiveOffset, int totalRingCountInCurrentLevel) const;
    void MultiplierInitialization();

    std::vector<engine::Ref<FinishDoor>> m_FinishDoors;  ///< Lowest first.
    int m_RingCountMax = 0;                              ///< The rings of a perfect run: more are not multiplied.

private:
    void HandleCreate() override;
    void Start() override;
    int HighestDoorReached(int ringCount) const;
};

}  // namespace sablewing::QXJ
