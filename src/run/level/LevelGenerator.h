#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "run/flow/GameplayColors.h"
#include "run/level/LevelBrickType.h"

namespace sablewing::QXJ {

class LevelBrick;

/// Holds a table of brick templates and lays copies of them end to end. Each spawn draws the variant, then the brick's
/// variations, then its colours.
class LevelGenerator final : public engine::Component {
public:
    /// A row of the table.
    struct Brick {
        static constexpr int UNLIMITED = -1;

        static void Describe(engine::TypeInfo<Brick>& type);

        LevelBrickType m_Type = LevelBrickType::Start;
        int m_RepeatCount = 1;                          ///< How many of this type may follow one another.
        int m_MaxCount = UNLIMITED;                     ///< Uses in one level; 0 is unlimited too.
        std::vector<engine::Ref<LevelBrick>> m_Bricks;  ///< The variants.
    };

    using OptionalColor = std::optional<GameplayColors>;

    static void Describe(engine::TypeInfo<LevelGenerator>& type);

    const std::vector<Brick>& LevelBricks() const { return m_LevelBricks; }
    /// Empty when no row has the type.
    engine::Ref<LevelBrick> GetLevelBrick(LevelBrickType type) const;

    LevelBrick& SpawnLevelBrick(LevelBrickType type);
    /// The brick must be one that takes colours.
    LevelBrick& SpawnLevelBrickColor(LevelBrickType type, GameplayColors color);
    /// A brick that takes no colours is left as it is.
    LevelBrick& SpawnLevelBrickColors(LevelBrickType type, OptionalColor color1, OptionalColor color2);

    LevelBrick& SpawnStartLevelBrick(GameplayColors color);
    LevelBrick& SpawnRingLevelBrick(GameplayColors color1, OptionalColor color2 = {});
    LevelBrick& SpawnRingZLevelBrick(GameplayColors color1);
    LevelBrick& SpawnSimpleColorChangerLevelBrick(GameplayColors color);
    LevelBrick& SpawnDoubleColorChangerLevelBrick(GameplayColors color1, GameplayColors color2);
    LevelBrick& SpawnRingPatternLevelBrick(LevelBrickType type, GameplayColors color1, OptionalColor color2);

    std::vector<Brick> m_LevelBricks;

private:
    void HandleCreate() override;
    void LevelManager_OnInstanciateLevel();

    engine::Vec3 m_CurrentSpawnPosition;
};

}  // namespace sablewing::QXJ
