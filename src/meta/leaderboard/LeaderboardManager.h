#pragma once

#include "core/base/Singletons.h"

namespace Tarnwell::Leaderboard {

class LeaderboardController;

/// A world ranking that is simulated on the device: the player's rank and score are real, the rivals are made up.
class LeaderboardManager final : public Core::Singletons::SceneSingleton<LeaderboardManager> {
public:
    static void Describe(engine::TypeInfo<LeaderboardManager>& type);

    /// Adds the level's score to the player's total, which the next climb aims at.
    void ComputeScore();
    void LaunchClimb();
    /// Both, for a button. A press during a climb is ignored: it would lift the player out twice.
    void DEMO_LaunchClimb();

private:
    void Start() override;

    engine::Ref<LeaderboardController> m_LeaderboardController;
};

}  // namespace Tarnwell::Leaderboard
