#pragma once

#include <array>
#include <memory>

#include "core/base/Singletons.h"

namespace engine {
class Sprite;
}

namespace Tarnwell::Leaderboard {

/// The arrows that show a tile's trend. It belongs on an object that is always active.
class LeaderboardArrow final : public Core::Singletons::SceneSingleton<LeaderboardArrow> {
public:
    using Arrow = std::shared_ptr<engine::Sprite>;

    static void Describe(engine::TypeInfo<LeaderboardArrow>& type);

    const Arrow& UpArrow() const { return m_UpArrow; }
    const Arrow& NullArrow() const { return m_NullArrow; }
    const Arrow& DownArrow() const { return m_DownArrow; }
    Arrow GetRandomArrow() const;

private:
    void HandleCreate() override { m_Arrows = {m_UpArrow, m_NullArrow, m_DownArrow}; }

    Arrow m_UpArrow;
    Arrow m_NullArrow;
    Arrow m_DownArrow;
    std::array<Arrow, 3> m_Arrows;
};

}  // namespace Tarnwell::Leaderboard
