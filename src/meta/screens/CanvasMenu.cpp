/*
 * Reads the remote leaderboard switch once, on creation, so a later change does not reach the
 * button.
 */
#include "meta/screens/CanvasMenu.h"

#include "run/flow/RemoteManager.h"

namespace sablewing::QXJ {

void CanvasMenu::Describe(engine::TypeInfo<CanvasMenu>& type) {
    type.Field("m_LeaderboardButton", &CanvasMenu::m_LeaderboardButton);
}

void CanvasMenu::HandleCreate() {
    m_LeaderboardButton->SetActive(RemoteManager::CanShowLeaderboard());
}

}  // namespace sablewing::QXJ
