#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Image;
class Sprite;
}  // namespace engine

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

/// A kind of brick, and where the player first meets it.
class LevelBrickAsset final : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<LevelBrickAsset>& type);

    const std::shared_ptr<engine::Sprite>& Sprite() const { return m_Sprite; }
    int LevelUnlock() const { return m_LevelUnlock; }

private:
    std::shared_ptr<engine::Sprite> m_Sprite;
    int m_LevelUnlock = 0;  ///< Counted from 1.
};

/// The win screen's panel that presents what is new in the next level. It answers while it is still inactive.
class LevelBrickUnlock final : public engine::Component {
public:
    using Bricks = std::vector<std::shared_ptr<LevelBrickAsset>>;

    static void Describe(engine::TypeInfo<LevelBrickUnlock>& type);

    /// Null when the next level brings nothing new.
    const LevelBrickAsset* NextLevelBrickIsAvailable();
    const LevelBrickAsset* GetLevelBrickToUnlock(int levelIndex);
    /// The list that fits the levels being played. It is chosen once.
    Bricks& GetLevelBricks();
    void SortLevelBricks();

private:
    void HandleEnable() override;
    void HandleDisable() override;
    void SetupLevelBrick(const LevelBrickAsset& brick);

    Bricks m_LevelBricks;
    Bricks m_LevelBricksRemote;  ///< For the levels of the remote switch "pool".
    engine::Ref<engine::Canvas> m_Canvas;
    std::vector<engine::Ref<Tarnwell::DOTweeners::DOTweener>> m_Animations;
    engine::Ref<engine::Image> m_Image;
    std::optional<Bricks> m_CurrentLevelBricks;
};

}  // namespace sablewing::QXJ
