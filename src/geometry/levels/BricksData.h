#pragma once

#include <string_view>

#include "core/collections/SerializableDictionaryV2.h"
#include "geometry/levels/LevelBrick.h"

namespace Tarnwell::LevelBuilder {

/// Brick templates by type. A draw picks by position in a list, so a template listed twice comes up twice as often.
///
///     type: BricksData
///     m_LevelBrickTypeLevelBricks: [{Key: 0, Value: [templates/start]}, {Key: 1, Value: [templates/a, templates/b]}]
class BricksData final : public engine::Asset {
public:
    using BricksByType = SerializableDictionaries::V2::SerializableDictionary<int, LevelBrickList>;

    /// Marks the enum whose values are the type indices of a module's bricks. Do so in `Registry::OnStart`.
    struct LevelBrickEnumAttribute {
        static void Mark(const engine::EnumInfo& brickTypes, std::string_view assembly);
        /// The first that the module marked, or null.
        static const engine::EnumInfo* Find(std::string_view assembly);
    };

    static void Describe(engine::TypeInfo<BricksData>& type);

    bool IsLevelBrickAlreadyImported(LevelBrick& brick) const;
    /// Each under its own type.
    void ImportLevelBricks(const LevelBrickList& bricks);
    /// At the end of that list, unless it is in it.
    void AddLevelBrickByLevelBrickTypeIndex(LevelBrick& brick, int index);
    /// Drops missing and excluded templates, moves misfiled ones to their own type, and removes empty lists.
    void CleanLevelBricks();

    const BricksByType& LevelBrickTypeLevelBricks() const { return m_LevelBrickTypeLevelBricks; }

private:
    BricksByType m_LevelBrickTypeLevelBricks;
};

}  // namespace Tarnwell::LevelBuilder
