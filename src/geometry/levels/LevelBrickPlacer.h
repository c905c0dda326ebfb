#pragma once

#include <string_view>

#include "geometry/levels/LevelBrick.h"

namespace Tarnwell::LevelBuilder {

/// Lays bricks end to end, from its own pose on. Editing the list moves nothing until the next placement.
///
///     LevelBrickPlacer: {m_LevelBricks: [./*]}
class LevelBrickPlacer final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LevelBrickPlacer>& type);
    static void ShowBrickNotExistMessage(std::string_view brickName);

    /// Lists the bricks on the direct children that are switched on.
    void GetLevelBricksInChildren();

    void PlaceBricks();
    void PlaceBricks(LevelBrickList bricks);
    /// At the end of the brick placed last.
    void PlaceBrick(LevelBrick& brick);

    /// Throws std::out_of_range for an index beyond the end.
    void InsertLevelBrickAtIndex(LevelBrick& brick, int index);
    /// These two log an error, and change nothing, for a brick that is not in the list.
    void ReplaceBrick(LevelBrick& oldLevelBrick, LevelBrick& newLevelBrick, bool destroyOldLevelBrick = true);
    void RemoveBrick(LevelBrick& brick);

    const LevelBrickList& LevelBricks() const { return m_LevelBricks; }

private:
    LevelBrickList::iterator FindOrComplain(LevelBrick& brick);

    LevelBrickList m_LevelBricks;
    engine::Vec3 m_NextSpawnPosition;
    engine::Quat m_NextSpawnRotation;
};

}  // namespace Tarnwell::LevelBuilder
