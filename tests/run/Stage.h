#pragma once

#include <string>

#include "run/character/Head.h"
#include "run/character/RingNeck.h"
#include "support/Game.h"

namespace sablewing::QXJ {

/// The shipped game at the menu of a level that holds only the shipped runner and what a test lays in its way.
class Stage : public support::Game {
public:
    /// `things` are further children of the level, in flow style.
    explicit Stage(std::string_view things = "", platform::HeadlessOptions options = {})
        : Game(player::Style::idle, std::move(options)) {
        session.Boot(3);
        ReplaceLevels(fmt::format(R"(
LevelInfo: {{m_StartPoint: ., m_EndPoint: ./End}}
children: [{{name: Player, base: templates/character/player}}, {{name: End, position: [0, 0, 500]}}, {}]
)",
                                  things),
                      10);
        Retry();
    }

    void Retry() {
        GameManager::Instance()->InMenu();
        Run(0.1f);
    }
    void Go() {
        GameManager::Instance()->InGame();
        Step(2);
    }
    void SetRings(int count) {
        Neck().SetRingCount(count, false, true, true);
        Run(0.6f);
    }
    [[nodiscard]] bool RunTo(float z) {
        return RunUntil([z] { return Feet().z >= z; });
    }

    static engine::SceneObject& HeadObject() { return Neck().CharacterHead()->Object(); }

    /// Exactly the counted rings show, each on the one below, with the head on the last.
    static testing::AssertionResult IsWhole(const NeckController& neck) {
        const int count = std::min(neck.RingCount(), neck.RingMaxCount());
        const engine::SceneObject* below = neck.m_NeckRoot.Get();
        for (const auto& ring : neck.RingNecks()) {
            if (ring->IsShown() != (ring->ID() < count)) {
                return testing::AssertionFailure() << "ring " << ring->ID() << " of " << count << " shows wrongly";
            }
            if (!ring->IsShown()) continue;
            if (glm::distance(ring->Object().Position(), below->Position()) > neck.m_NecksYDeltaPosition * 1.5f) {
                return testing::AssertionFailure() << "ring " << ring->ID() << " floats loose";
            }
            below = &ring->Object();
        }
        const engine::SceneObject& head = neck.m_Head->Object();
        if (head.Parent().Get() != below ||
            glm::distance(head.LocalPosition(), neck.m_Head->m_PositionOffset) > 0.01f) {
            return testing::AssertionFailure() << "the head is off its place, under " << head.Parent()->Name();
        }
        return testing::AssertionSuccess();
    }
};

}  // namespace sablewing::QXJ
