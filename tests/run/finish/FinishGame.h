#pragma once

#include "run/camera/CameraManager.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/finish/FinishLineController.h"
#include "run/level/LevelManager.h"
#include "support/Game.h"

namespace sablewing::QXJ {

/// The shipped game, with a short cut from the start of a run to its finish line.
class FinishGame : public support::Game {
public:
    explicit FinishGame(int level, platform::HeadlessOptions options = {}, player::Style style = player::Style::idle)
        : Game(style, options) {
        session.Boot(level);
    }

    void JumpToTheLine(int rings) {
        PlayUntil(State::INGAME);
        Neck().SetRingCount(rings, false, true, false);
        Run(0.3f);
        Runner().Object().SetPosition(engine::FindComponent<FinishLineBehaviour>()->Object().Position());
    }

    /// Overrules the doors, so that the runner meets the monuments with exactly so many rings.
    void OverruleTheDoors(int rings) {
        CameraManager::OnEndLevelTransitionStart.Subscribe(&session, [rings] {
            FinishLineController::Instance()->m_RingCountMax = Neck().RingCount();
            LevelManager::Instance()->SetFinalMultiplier((rings + 0.5f) / Neck().RingCount());
        });
    }

    void JumpToTheMonuments(int rings) {
        OverruleTheDoors(rings);
        JumpToTheLine(engine::Clamp(rings, 1, 40));
    }
};

}  // namespace sablewing::QXJ
