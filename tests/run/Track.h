#pragma once

#include "run/character/MoveLateral.h"
#include "run/level/LevelManager.h"
#include "support/Game.h"

namespace sablewing::QXJ {

/// The shipped game on a track of the test's own, with a runner that holds its lane.
class Track : public support::Game {
public:
    static constexpr int START_RINGS = 5;

    /// Adds `test/ring_red`, `test/ring_green` and `test/ring_yellow`: rings that need no brick to paint them.
    Track() {
        for (const auto& [name, color] : {std::pair("red", "Red"), {"green", "Green"}, {"yellow", "Yellow"}}) {
            AddFile(fmt::format("test/ring_{}.yaml", name),
                    fmt::format(
                        "base: templates/pickups/ring\nRingGroup: {{m_Color: {}, m_Material: materials/gameplay_{}}}",
                        color, name));
        }
        session.Boot(3);
    }

    /// Makes `level` a start brick and then these, given as the items of a YAML list.
    void Lay(std::string_view bricks, int level = 3) {
        ReplaceLevels(fmt::format("base: templates/game/level\nchildren: [{{name: Bricks, children: [{}]}}]", bricks),
                      level);
        OpenLevel(level);
    }

    void StartAt(float x) {
        GameManager::Instance()->InGame();
        Runner().m_MoveLateral->SetTargetLateralPos(x, 0.1f);
    }

    /// Stops early when the run is over.
    void RunTo(float z) {
        EXPECT_TRUE(RunUntil([z] { return Feet().z >= z || CurrentState() != State::INGAME; }, 60));
    }

    static int Rings() { return Neck().RingCount(); }
    static LevelManager& Levels() { return *LevelManager::Instance(); }
};

}  // namespace sablewing::QXJ
