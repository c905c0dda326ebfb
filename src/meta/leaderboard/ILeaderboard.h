#pragma once

namespace Tarnwell::Leaderboard {

/// The player's side of the leaderboard, as a component on the player's tile. The list works on a copy of that tile,
/// so the values belong in the game's save record or in described fields.
class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    virtual int GetScore() const = 0;
    /// Adds the level just won to the total, and gives the new total.
    virtual int ComputeScore() = 0;
    /// 1 is first.
    virtual int GetRank() const = 0;
    virtual void SetRank(int rank) = 0;
    /// Ranks gained since the game started.
    virtual int GetLastRankUpSession() const = 0;
    virtual void SetLastRankUpSession(int rankUp) = 0;
    /// Once, before the rank is first read: the chance to let rivals catch up with a player who was away.
    virtual void OnConnectLoseRank() = 0;
};

}  // namespace Tarnwell::Leaderboard
