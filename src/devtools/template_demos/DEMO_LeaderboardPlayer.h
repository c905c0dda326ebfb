#pragma once

#include "engine/scene/Component.h"
#include "meta/leaderboard/ILeaderboard.h"

namespace Tarnwell::Leaderboard {

/// The simplest player of the leaderboard: it scores the same each time, and remembers no rank.
class DEMO_LeaderboardPlayer final : public engine::Component, public ILeaderboard {
public:
    static void Describe(engine::TypeInfo<DEMO_LeaderboardPlayer>& type) {
        type.Field("m_AddScoreValue", &DEMO_LeaderboardPlayer::m_AddScoreValue);
        type.Field("m_Score", &DEMO_LeaderboardPlayer::m_Score);
    }

    int GetScore() const override { return m_Score; }
    int ComputeScore() override { return m_Score += m_AddScoreValue; }
    int GetRank() const override { return 100000; }
    void SetRank(int) override {}
    int GetLastRankUpSession() const override { return 0; }
    void SetLastRankUpSession(int) override {}
    void OnConnectLoseRank() override {}

private:
    int m_AddScoreValue = 10;
    int m_Score = 0;
};

}  // namespace Tarnwell::Leaderboard
