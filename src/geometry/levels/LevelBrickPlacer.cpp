/*
 * Chains bricks end to end with a running pose: it starts at the placer's own transform, each
 * brick is moved to it, and the end of that brick becomes the pose for the next. The list may come
 * from child objects, from a caller or from single edits, and its order is the order along the
 * chain.
 */
#include "geometry/levels/LevelBrickPlacer.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/Debug.h"

namespace Tarnwell::LevelBuilder {

void LevelBrickPlacer::Describe(engine::TypeInfo<LevelBrickPlacer>& type) {
    type.Field("m_LevelBricks", &LevelBrickPlacer::m_LevelBricks);
}

void LevelBrickPlacer::ShowBrickNotExistMessage(std::string_view brickName) {
    Debug::LogErrorCat("[LevelBuilder] The given level brick ", brickName,
                       " not exist in the current list of m_LevelBricks");
}

void LevelBrickPlacer::GetLevelBricksInChildren() {
    m_LevelBricks.clear();
    for (const engine::SceneObject* child : Object().Children()) {
        const auto brick = child->GetComponent<LevelBrick>();
        if (brick && child->ActiveSelf()) m_LevelBricks.push_back(brick);
    }
}

void LevelBrickPlacer::PlaceBricks(LevelBrickList bricks) {
    m_LevelBricks = std::move(bricks);
    PlaceBricks();
}

void LevelBrickPlacer::PlaceBricks() {
    // An empty list leaves the running pose as it was, so a later PlaceBrick goes on from the last
    // end.
    if (m_LevelBricks.empty()) return;
    m_NextSpawnPosition = Object().Position();
    m_NextSpawnRotation = Object().Rotation();
    for (const auto& brick : m_LevelBricks) PlaceBrick(*brick);
}

void LevelBrickPlacer::PlaceBrick(LevelBrick& brick) {
    brick.Object().SetPosition(m_NextSpawnPosition);
    brick.Object().SetRotation(m_NextSpawnRotation);
    // Read after the move, so that an end that travels with the brick is already in its new place.
    m_NextSpawnPosition = brick.EndBrickTransform()->Position();
    m_NextSpawnRotation = brick.EndBrickTransform()->Rotation();
}

void LevelBrickPlacer::InsertLevelBrickAtIndex(LevelBrick& brick, int index) {
    // An index equal to the size is allowed and appends: with three bricks, 3 adds at the end and
    // 4 throws.
    if (index < 0 || index > std::ssize(m_LevelBricks)) throw std::out_of_range("No such place in the chain of bricks");
    m_LevelBricks.emplace(m_LevelBricks.begin() + index, brick);
}

void LevelBrickPlacer::ReplaceBrick(LevelBrick& oldLevelBrick, LevelBrick& newLevelBrick, bool destroyOldLevelBrick) {
    const auto place = FindOrComplain(oldLevelBrick);
    if (place == m_LevelBricks.end()) return;
    *place = newLevelBrick;
    // Comes after the slot has been overwritten, so the entry no longer refers to the object being
    // destroyed.
    if (destroyOldLevelBrick) engine::Destroy(oldLevelBrick.Object());
}

void LevelBrickPlacer::RemoveBrick(LevelBrick& brick) {
    if (const auto place = FindOrComplain(brick); place != m_LevelBricks.end()) m_LevelBricks.erase(place);
}

LevelBrickList::iterator LevelBrickPlacer::FindOrComplain(LevelBrick& brick) {
    // The search stops at the first match, so of a brick listed twice the earlier entry is the one
    // changed.
    const auto place = std::find(m_LevelBricks.begin(), m_LevelBricks.end(), engine::Ref(brick));
    if (place == m_LevelBricks.end()) ShowBrickNotExistMessage(brick.Object().Name());
    return place;
}

}  // namespace Tarnwell::LevelBuilder
