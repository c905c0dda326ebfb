/*
 * Passes the leaderboard's requests on to its controller, whose list is built in Start. Scoring
 * and climbing are separate calls, so the score can be recorded well before the climb is shown,
 * but ComputeScore has to come first.
 */
#include "meta/leaderboard/LeaderboardManager.h"

#include "meta/leaderboard/LeaderboardController.h"

namespace Tarnwell::Leaderboard {

void LeaderboardManager::Describe(engine::TypeInfo<LeaderboardManager>& type) {
    type.Field("m_LeaderboardController", &LeaderboardManager::m_LeaderboardController);
    type.Operation("DEMO_LaunchClimb", &LeaderboardManager::DEMO_LaunchClimb);
}

void LeaderboardManager::Start() {
    m_LeaderboardController->Initialization();
}

void LeaderboardManager::ComputeScore() {
    m_LeaderboardController->ComputePlayerScore();
}

void LeaderboardManager::LaunchClimb() {
    m_LeaderboardController->LaunchRankUp();
}

void LeaderboardManager::DEMO_LaunchClimb() {
    if (m_LeaderboardController->IsClimbing()) return;
    ComputeScore();
    LaunchClimb();
}

}  // namespace Tarnwell::Leaderboard
