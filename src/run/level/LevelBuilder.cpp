/*
 * Lists a hand-made level's bricks and lays them end to end. After loading, LayOutTemplate fills
 * an empty list from the root and then places the bricks, but only on a template.
 */
#include "run/level/LevelBuilder.h"

#include "run/level/LevelBrick.h"

namespace sablewing::QXJ {

void LevelBuilder::Describe(engine::TypeInfo<LevelBuilder>& type) {
    type.Field("m_LevelBricksRoot", &LevelBuilder::m_LevelBricksRoot);
    type.Field("m_EndLevelBrick", &LevelBuilder::m_EndLevelBrick);
    type.Field("m_LevelBricks", &LevelBuilder::m_LevelBricks);
    type.AfterLoad(&LevelBuilder::LayOutTemplate);
}

void LevelBuilder::LayOutTemplate() {
    if (!Object().IsTemplate()) return;
    if (m_LevelBricks.empty() && m_LevelBricksRoot) FindBricks();
    PlaceBricks();
}

void LevelBuilder::PlaceBricks() {
    m_CurrentSpawnPosition = {};
    for (const auto& brick : m_LevelBricks) {
        brick->Object().SetPosition(m_CurrentSpawnPosition);
        // End offsets of 10 and 20 along z put three bricks at 0, 10 and 30.
        m_CurrentSpawnPosition += brick->EndBrickPosition();
    }
}

void LevelBuilder::RemoveBrick(const LevelBrick& brick) {
    // The other bricks stay where they are until PlaceBricks runs again.
    std::erase_if(m_LevelBricks, [&](const auto& listed) { return listed.Get() == &brick; });
}

void LevelBuilder::FindBricks() {
    m_LevelBricks.clear();
    for (const engine::SceneObject* child : m_LevelBricksRoot->Children()) {
        const auto brick = child->GetComponent<LevelBrick>();
        // The end brick is skipped here, since it is added below and would otherwise be listed
        // twice.
        if (child->ActiveSelf() && brick && brick != m_EndLevelBrick) m_LevelBricks.push_back(brick);
    }
    if (m_EndLevelBrick) m_LevelBricks.push_back(m_EndLevelBrick);
}

}  // namespace sablewing::QXJ
