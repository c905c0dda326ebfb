#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::Leaderboard {

class LeaderboardPopup;

/// A menu button for hosts on the level template. It appears once the player has reached a level.
class LeaderboardButton final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LeaderboardButton>& type);

    void OpenLeaderboard();

private:
    void HandleCreate() override;
    void ShowButton();

    engine::Ref<LeaderboardPopup> m_LeaderboardPopup;
    engine::Ref<engine::SceneObject> m_Root;
    int m_LevelBeforeToShow = 0;  ///< Counted from 0.
};

}  // namespace Tarnwell::Leaderboard
