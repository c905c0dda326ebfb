/*
 * Describes the three trend arrows to the engine and draws one at random.
 */
#include "meta/leaderboard/LeaderboardArrow.h"

#include "engine/math/Random.h"
#include "engine/render/Sprite.h"

namespace Tarnwell::Leaderboard {

void LeaderboardArrow::Describe(engine::TypeInfo<LeaderboardArrow>& type) {
    type.Field("m_UpArrow", &LeaderboardArrow::m_UpArrow);
    type.Field("m_NullArrow", &LeaderboardArrow::m_NullArrow);
    type.Field("m_DownArrow", &LeaderboardArrow::m_DownArrow);
}

// Picks from the array that `HandleCreate` fills; before that its entries are null, and so is the
// result.
LeaderboardArrow::Arrow LeaderboardArrow::GetRandomArrow() const {
    return m_Arrows[engine::Random().Range(0, static_cast<int>(m_Arrows.size()))];
}

}  // namespace Tarnwell::Leaderboard
