#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "run/level/LevelGenerator.h"

namespace sablewing::QXJ {

/// Decides the bricks and colours of a generated level. The order of its draws is the format of a level: one draw more
/// or fewer changes every level.
class LevelCreator final : public engine::Component {
public:
    static constexpr std::string_view LEVEL_NAME = "Level_";

    static void Describe(engine::TypeInfo<LevelCreator>& type);
    static bool IsRingBrick(const LevelGenerator::Brick& brick) { return IsRingType(brick.m_Type); }

    /// For the saved level, from the level manager's generator. When the table runs out of bricks that fit, the level
    /// ends early.
    engine::SceneObject& CreateNewLevel();

    bool m_AllowFeverMode = true;
    int m_CurrentLevelBricksCount = 0;  ///< The brick number of level 1. A level has two bricks more than its number.
    int m_LevelBricksMaxCount = 0;
    int m_IncreaseLevelBricksCountLevelModulo = 0;  ///< Levels for each added brick; 0 adds none.
    engine::Ref<LevelGenerator> m_LevelGenerator;

private:
    using RowTest = std::function<bool(LevelBrickType)>;

    void AddStart();
    void AddMiddle();
    /// These give false when no row fits.
    bool AddBrickNoRing();
    bool AddRandomBrick();
    bool AddBrick(std::size_t index);
    void UseRow(std::size_t index);

    /// Draws until a row passes; makes no draw when none would.
    std::optional<std::size_t> DrawRow(const RowTest& fits) const;
    bool CheckRepetition(const LevelGenerator::Brick& row);
    bool CheckBrickRules(const LevelGenerator::Brick& row);
    std::optional<std::size_t> ChooseAnOtherBrick(std::size_t currentIndex) const;
    void UpdateBricksCount(std::size_t index);

    LevelBrick& SpawnColorLevelBrick();
    /// The road's colour; behind a double gate, either of its two.
    GameplayColors DrawRoadColor() const;

    int m_LevelBricksCount = 0;
    int m_CurrentBrickRepetition = 0;
    std::vector<engine::Ref<LevelBrick>> m_LevelBricks;
    std::vector<LevelGenerator::Brick> m_BricksWithoutStartEndBrick;  ///< The rows that can still be drawn,
    std::vector<int> m_BrickCount;                                    ///< and the uses left to each.
    LevelBrickType m_CurrentBrickType = LevelBrickType::Start;
    GameplayColors m_FirstGameplayColor = GameplayColors::Green;
    GameplayColors m_SecondGameplayColor = GameplayColors::Green;
    bool m_SecondColorActivated = false;  ///< The last gate was a double one.
    bool m_NeedChangerColor = true;       ///< A gate may stand in for a refused row.
    bool m_FirstBrickAdded = true;        ///< The first brick of the middle is still to come.
    bool m_KeyAdded = false;
};

}  // namespace sablewing::QXJ
