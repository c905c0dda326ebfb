/*
 * Reads and writes the player's score, rank and last climb in the current save data, clamping what
 * it stores to the limit of each field.
 */
#include "meta/leaderboard/LeaderboardPlayer.h"

#include <utility>

#include "run/flow/DataLimits.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

int LeaderboardPlayer::GetScore() const {
    return Data::Current().m_LeaderboardScore;
}

int LeaderboardPlayer::ComputeScore() {
    const auto run = LevelManager::Instance();
    int& score = Data::Current().m_LeaderboardScore;
    // Summed in 64 bits, so two large counts cannot overflow an int. A score of 120 with 30
    // diamonds and 5 rings becomes 155, if the limit allows it.
    const long long gained = static_cast<long long>(run->DiamondRecloltedCount()) + run->RingRecoltedCount();
    return score = LimitOf(&Data::m_LeaderboardScore).Clamp(score + gained);
}

int LeaderboardPlayer::GetRank() const {
    return Data::Current().m_LeaderboardRank;
}

void LeaderboardPlayer::SetRank(int rank) {
    Data::Current().m_LeaderboardRank = LimitOf(&Data::m_LeaderboardRank).Clamp(rank);
}

int LeaderboardPlayer::GetLastRankUpSession() const {
    return Data::Current().m_LastSessionRankUp;
}

void LeaderboardPlayer::SetLastRankUpSession(int rankUp) {
    Data::Current().m_LastSessionRankUp = LimitOf(&Data::m_LastSessionRankUp).Clamp(rankUp);
}

void LeaderboardPlayer::OnConnectLoseRank() {
    Data& data = Data::Current();
    const long long rank = data.m_LeaderboardRank;
    // Taking the climb and zeroing it in one step means that it is charged once. A climb of 9
    // costs 9 / 2 = 4 ranks, so 50 becomes 54; at or under the threshold it costs 4 + 9 = 13.
    const long long climbed = std::exchange(data.m_LastSessionRankUp, 0);
    const long long lost = climbed / 2 + (rank <= data.m_LoseRankTreshold ? climbed : 0);
    data.m_LeaderboardRank = LimitOf(&Data::m_LeaderboardRank).Clamp(rank + lost);
}

}  // namespace sablewing::QXJ
