#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

class LevelBrick;

/// The bricks of a hand-made level, in order. They are laid end to end when the level's file is loaded, so the file
/// needs no positions.
class LevelBuilder final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LevelBuilder>& type);

    const std::vector<engine::Ref<LevelBrick>>& LevelBricks() const { return m_LevelBricks; }
    void SetLevelBricks(std::vector<engine::Ref<LevelBrick>> bricks) { m_LevelBricks = std::move(bricks); }

    /// From the world's origin.
    void PlaceBricks();
    void RemoveBrick(const LevelBrick& brick);
    /// Lists the active children of the root, with the end brick last.
    void FindBricks();

    engine::Ref<engine::SceneObject> m_LevelBricksRoot;
    engine::Ref<LevelBrick> m_EndLevelBrick;
    std::vector<engine::Ref<LevelBrick>> m_LevelBricks;  ///< Found under the root when the file gives none.

private:
    void LayOutTemplate();

    engine::Vec3 m_CurrentSpawnPosition;
};

}  // namespace sablewing::QXJ
