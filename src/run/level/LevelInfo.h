#pragma once

#include <vector>

#include "core/base/Singletons.h"

namespace engine {
class Canvas;
}

namespace sablewing::QXJ {

class LevelBrick;
class LevelBuilder;

/// What the rest of the game needs to know about a level. It sits on the level's root.
class LevelInfo final : public Tarnwell::Core::Singletons::SceneSingleton<LevelInfo> {
public:
    static constexpr int INITIAL_RING_COUNT = 5;

    static void Describe(engine::TypeInfo<LevelInfo>& type);

    engine::Ref<engine::SceneObject> StartPoint() const { return m_StartPoint; }
    void SetStartPoint(engine::Ref<engine::SceneObject> point) { m_StartPoint = point; }
    engine::Ref<engine::SceneObject> EndPoint() const { return m_EndPoint; }
    void SetEndPoint(engine::Ref<engine::SceneObject> point) { m_EndPoint = point; }
    bool FeverModeActivated() const { return m_FeverModeActivated; }
    void SetFeverModeActivated(bool activated) { m_FeverModeActivated = activated; }
    int RightRingCount() const { return m_RightRingCount; }

    /// The bricks of a generated level, in order.
    const std::vector<engine::Ref<LevelBrick>>& LevelBricks() const { return m_LevelBricks; }
    void SetLevelBricks(std::vector<engine::Ref<LevelBrick>> bricks) { m_LevelBricks = std::move(bricks); }
    /// Follows the gates through those bricks and adds up the plain ring bricks; ring patterns do not count.
    void ComputeTotalRightRingCount();

    engine::Ref<engine::SceneObject> m_StartPoint;
    engine::Ref<engine::SceneObject> m_EndPoint;
    engine::Ref<LevelBrick> m_KeyLevelBrick;  ///< Of a hand-made level; taken out when the level needs no key.
    engine::Ref<LevelBuilder> m_LevelBuilder;
    bool m_FeverModeActivated = true;
    int m_RightRingCount = 0;  ///< The rings a perfect run gathers. Authored in hand-made levels.

private:
    void HandleCreate() override;

    std::vector<engine::Ref<LevelBrick>> m_LevelBricks;
};

/// Marks the canvas that rates a run. It has no behaviour of its own.
class LevelPerformance final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LevelPerformance>& type);

    engine::Ref<engine::Canvas> m_Canvas;
};

}  // namespace sablewing::QXJ
