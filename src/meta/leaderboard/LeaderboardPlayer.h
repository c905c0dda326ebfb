#pragma once

#include "engine/scene/Component.h"
#include "meta/leaderboard/ILeaderboard.h"

namespace sablewing::QXJ {

/// Keeps the player's score and rank in the save record, each within its limit.
class LeaderboardPlayer final : public engine::Component, public Tarnwell::Leaderboard::ILeaderboard {
public:
    int GetScore() const override;
    /// A point for each ring and each diamond.
    int ComputeScore() override;
    int GetRank() const override;
    void SetRank(int rank) override;
    int GetLastRankUpSession() const override;
    void SetLastRankUpSession(int rankUp) override;
    /// Takes back half of the last session's climb; near the top, one and a half times it.
    void OnConnectLoseRank() override;
};

}  // namespace sablewing::QXJ
