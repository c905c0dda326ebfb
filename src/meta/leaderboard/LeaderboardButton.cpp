/*
 * Shows or hides a button by comparing the current level with a threshold. The test runs on
 * creation and again when the game state turns to MENU, so a level gained in between counts from
 * the next menu. OpenLeaderboard hands over to the popup.
 */
#include "meta/leaderboard/LeaderboardButton.h"

#include "meta/leaderboard/LeaderboardPopup.h"
#include "meta/templates/LevelTemplate.h"

namespace Tarnwell::Leaderboard {

using Templates::Core::State;

void LeaderboardButton::Describe(engine::TypeInfo<LeaderboardButton>& type) {
    type.Field("m_LeaderboardPopup", &LeaderboardButton::m_LeaderboardPopup);
    type.Field("m_Root", &LeaderboardButton::m_Root);
    type.Field("m_LevelBeforeToShow", &LeaderboardButton::m_LevelBeforeToShow);
    type.Operation("OpenLeaderboard", &LeaderboardButton::OpenLeaderboard);
}

void LeaderboardButton::HandleCreate() {
    Templates::Core::BaseGameManager::Instance()->OnStateChanged.Subscribe(this, [this](State state) {
        if (state == State::MENU) ShowButton();
    });
    ShowButton();
}

void LeaderboardButton::ShowButton() {
    // With a threshold of 3, level 2 hides the root and level 3 shows it.
    m_Root->SetActive(Templates::Level::BaseDataManager_Level::Instance()->CurrentLevel() >= m_LevelBeforeToShow);
}

void LeaderboardButton::OpenLeaderboard() {
    m_LeaderboardPopup->Open();
}

}  // namespace Tarnwell::Leaderboard
