/*
 * Files brick templates in lists by type index, and keeps a separate registry from a module's name
 * to its enum of types. Imports skip a brick that its list already holds. Cleaning sorts the lists
 * anew and sends misfiled bricks through that same import.
 */
#include "geometry/levels/BricksData.h"

#include <algorithm>
#include <map>

namespace Tarnwell::LevelBuilder {
namespace {

// The transparent comparison lets Find search by string_view without building a string.
engine::Static<std::map<std::string, const engine::EnumInfo*, std::less<>>> s_MarkedEnums;

bool Holds(const LevelBrickList& bricks, engine::Ref<LevelBrick> brick) {
    return std::find(bricks.begin(), bricks.end(), brick) != bricks.end();
}

}  // namespace

void BricksData::LevelBrickEnumAttribute::Mark(const engine::EnumInfo& brickTypes, std::string_view assembly) {
    // Keeps just the address, so the enum info must outlive the map. A second mark for the same
    // name changes nothing.
    s_MarkedEnums->emplace(assembly, &brickTypes);
}

const engine::EnumInfo* BricksData::LevelBrickEnumAttribute::Find(std::string_view assembly) {
    const auto found = s_MarkedEnums->find(assembly);
    return found == s_MarkedEnums->end() ? nullptr : found->second;
}

void BricksData::Describe(engine::TypeInfo<BricksData>& type) {
    type.Field("m_LevelBrickTypeLevelBricks", &BricksData::m_LevelBrickTypeLevelBricks);
}

bool BricksData::IsLevelBrickAlreadyImported(LevelBrick& brick) const {
    const LevelBrickList* bricks = m_LevelBrickTypeLevelBricks.TryGetValue(brick.LevelBrickTypeIndex());
    return bricks && Holds(*bricks, brick);
}

void BricksData::ImportLevelBricks(const LevelBrickList& bricks) {
    for (const auto& brick : bricks) AddLevelBrickByLevelBrickTypeIndex(*brick, brick->LevelBrickTypeIndex());
}

void BricksData::AddLevelBrickByLevelBrickTypeIndex(LevelBrick& brick, int index) {
    const LevelBrickList* listed = m_LevelBrickTypeLevelBricks.TryGetValue(index);
    LevelBrickList bricks = listed ? *listed : LevelBrickList();
    if (!Holds(bricks, brick)) bricks.emplace_back(brick);
    m_LevelBrickTypeLevelBricks.Set(index, std::move(bricks));
}

void BricksData::CleanLevelBricks() {
    BricksByType& byType = m_LevelBrickTypeLevelBricks;
    LevelBrickList misfiled;
    for (const int key : byType.Keys()) {
        LevelBrickList kept;
        for (const auto& brick : byType[key]) {
            // Bricks under the right key keep their duplicates, and with them their weight in a
            // draw.
            if (!brick || !brick->IncludeInProceduralGeneration()) continue;
            (brick->LevelBrickTypeIndex() == key ? kept : misfiled).push_back(brick);
        }
        byType.Set(key, std::move(kept));
    }
    // A brick of type 2 found under key 1 joins the end of list 2, which is made if needed. Empty
    // lists go afterwards, as this may fill one.
    ImportLevelBricks(misfiled);
    for (const int key : byType.Keys()) {
        if (byType[key].empty()) byType.Remove(key);
    }
}

}  // namespace Tarnwell::LevelBuilder
