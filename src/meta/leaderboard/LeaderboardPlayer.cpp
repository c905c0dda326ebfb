#include "meta/leaderboard/LeaderboardPlayer.h"

#include "run/flow/Data.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

int LeaderboardPlayer::GetScore() const {
    return Data::Current().m_LeaderboardScore;
}

int LeaderboardPlayer::ComputeScore() {
    const auto run = LevelManager::Instance();
    return Data::Current().m_LeaderboardScore += run->DiamondRecloltedCount() + run->RingRecoltedCount();
}

int LeaderboardPlayer::GetRank() const {
    return Data::Current().m_LeaderboardRank;
}

void LeaderboardPlayer::SetRank(int rank) {
    Data::Current().m_LeaderboardRank = rank;
}

int LeaderboardPlayer::GetLastRankUpSession() const {
    return Data::Current().m_LastSessionRankUp;
}

void LeaderboardPlayer::SetLastRankUpSession(int rankUp) {
    Data::Current().m_LastSessionRankUp = rankUp;
}

void LeaderboardPlayer::OnConnectLoseRank() {
    Data& data = Data::Current();
    const int climbed = std::exchange(data.m_LastSessionRankUp, 0);
    data.m_LeaderboardRank += climbed / 2 + (data.m_LeaderboardRank <= data.m_LoseRankTreshold ? climbed : 0);
}

}  // namespace sablewing::QXJ
