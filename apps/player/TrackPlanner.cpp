/*
 * Chooses where across the track the runner should head, using a grid of 48 rows and 17 columns
 * laid over the 24 units ahead of it. Each call to BestX rebuilds the grid: the surveys write
 * gains, losses, gates and bumpers into the cells through ForCells, and BestColumn works back from
 * the far end to find the best next column. Only the obstacles' last positions and the time of the
 * last look carry over between calls.
 */
#include "player/TrackPlanner.h"

#include "engine/physics/Collider.h"
#include "presentation/physics/PhysicsDetection.h"
#include "run/character/CharacterModel.h"
#include "run/elements/BumperBehaviour.h"
#include "run/elements/ColorChangerTrigger.h"
#include "run/elements/Damager.h"
#include "run/elements/Key.h"
#include "run/elements/PhysicTrigger.h"
#include "run/elements/Ring.h"

namespace player {
namespace {

using namespace sablewing::QXJ;
using engine::Bounds;
using engine::FindComponents;

// With columns 0.25 apart, -2 to 2 takes 4 / 0.25 + 1 = 17 of them, which must agree with COLUMNS.
constexpr float HALF_WIDTH = 2;
constexpr float COLUMN_WIDTH = 0.25f;
constexpr float ROW_LENGTH = 0.5f;
constexpr int MAX_SIDESTEP = 2;  ///< Columns a row.
constexpr float RUN_SPEED = 15;

// The runner's radius is 0.4: it aims well into what it wants, and gives harm a wide berth.
constexpr float SURE_REACH = 0.15f;
constexpr float SAFE_REACH = 0.55f;

// In rings.
constexpr float KEY_WORTH = 8;
constexpr float BUMPER_WORTH = 30;
constexpr float HOLE_COST = 1000;
// Multiplied by the square of the columns moved: one step of two costs 0.016, two steps of one
// 0.008, so a gradual move wins when the gains are equal.
constexpr float SIDESTEP_COST = 0.004f;

/// Fever may be over by the time the runner has come further than this.
constexpr float FEVER_SIGHT = 4;

std::optional<Bounds> BoundsOf(const engine::Component& component) {
    const auto collider = component.GetComponent<engine::Collider>();
    return collider && collider->IsActiveAndEnabled() ? std::optional(collider->WorldBounds()) : std::nullopt;
}

}  // namespace

float TrackPlanner::BestX(const CharacterModel& runner) {
    Survey(runner);
    // At x = 0.3 this is 2.3 / 0.25 = 9.2, so column 9, whose own x is 0.25. The clamp keeps a
    // runner beyond the edge on the grid.
    const int column = engine::Clamp(engine::RoundToInt((m_Origin.x + HALF_WIDTH) / COLUMN_WIDTH), 0, COLUMNS - 1);
    return BestColumn(column, static_cast<int>(runner.Color())) * COLUMN_WIDTH - HALF_WIDTH;
}

template <class Visit>
void TrackPlanner::ForCells(const Bounds& box, float reach, bool firstRow, Visit visit) {
    // A box from 9.5 to 10.5 ahead with a reach of 0.55 covers rows 17 to 22. One that lies behind
    // the runner or past the last row, reach included, leaves `nearest` above `farthest`, so
    // nothing is visited.
    const int nearest = std::max(0, engine::FloorToInt((box.Min().z - reach - m_Origin.z) / ROW_LENGTH));
    const int farthest = std::min(ROWS - 1, engine::FloorToInt((box.Max().z + reach - m_Origin.z) / ROW_LENGTH));
    for (int row = nearest; row <= (firstRow ? std::min(nearest, farthest) : farthest); ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const float x = column * COLUMN_WIDTH - HALF_WIDTH;
            if (std::abs(x - box.center.x) <= box.extents.x + reach) visit(m_Cells[row][column]);
        }
    }
}

void TrackPlanner::Survey(const CharacterModel& runner) {
    // Must come before the surveys, which count their rows from this point.
    m_Origin = runner.Object().Position();
    m_Cells = {};
    SurveyPickups(runner.InFeverMode());
    SurveyObstacles();
    SurveyBumpersAndHoles();
    for (const auto& gate : FindComponents<ColorChangerTrigger>()) {
        const auto box = BoundsOf(*gate);
        const auto twin = gate->m_LinkedColorChangerTrigger;
        if (!box || gate->IsTriggered() || (twin && twin->IsTriggered())) continue;
        const auto setGate = [&](Cell& cell) { cell.gate = static_cast<int>(gate->m_Color); };
        ForCells(*box, 0, true, setGate);
        // Between two gates it is a toss-up which one fires.
        if (!twin) continue;
        const Bounds seam{(box->center + BoundsOf(*twin).value_or(*box).center) / 2.0f, {}};
        ForCells(seam, SAFE_REACH, false, [](Cell& cell) {
            for (float& gain : cell.gain) gain -= 1;
        });
    }
}

void TrackPlanner::SurveyPickups(bool inFever) {
    for (const auto& pickup : FindComponents<Collectible>()) {
        const float ahead = pickup->Object().Position().z - m_Origin.z;
        const auto box = ahead > -1 && ahead < ROWS * ROW_LENGTH ? BoundsOf(*pickup) : std::nullopt;
        if (!box) continue;

        const auto ring = pickup.As<Ring>();
        const float worth = ring ? static_cast<float>(ring->RingValue()) : pickup.As<Key>() ? KEY_WORTH : 1;
        for (int color = 0; color < COLORS; ++color) {
            if (!ring || static_cast<int>(ring->Color()) == color || (inFever && ahead < FEVER_SIGHT)) {
                // Credited in a single row, because a path crosses row after row and would
                // otherwise collect the same pickup several times.
                ForCells(*box, SURE_REACH, true, [&](Cell& cell) { cell.gain[color] += worth; });
            } else {
                // Charged in each row within reach, so passing a wrong ring worth 1 costs 0.5 for
                // every row spent near it.
                ForCells(*box, SAFE_REACH, false, [&](Cell& cell) { cell.gain[color] -= worth / 2; });
            }
        }
    }
}

void TrackPlanner::SurveyObstacles() {
    const float sinceLastLook = engine::Time::Now() - std::exchange(m_LastLook, engine::Time::Now());
    // Starting the map afresh drops obstacles that are gone or switched off, so one that returns
    // has no old position to derive a speed from.
    const std::map<int, float> lastX = std::exchange(m_ObstacleX, {});
    for (const auto& damager : FindComponents<Damager>()) {
        for (const auto& trigger : damager->m_PhysicTriggers) {
            auto box = trigger ? BoundsOf(*trigger) : std::nullopt;
            if (!box) continue;
            m_ObstacleX[trigger->InstanceId()] = box->center.x;

            // A moving one is taken to be anywhere between here and where it is heading.
            if (const auto last = lastX.find(trigger->InstanceId()); last != lastX.end() && sinceLastLook > 0) {
                // Something 3 units ahead is met in 0.2 s; if it moved 0.05 in the last 0.02 s, it
                // drifts 2.5 * 0.2 = 0.5 sideways. The cap of 0.3 s applies from 4.5 units on.
                const float arrival = engine::Clamp((box->center.z - m_Origin.z) / RUN_SPEED, 0.0f, 0.3f);
                const float drift = (box->center.x - last->second) / sinceLastLook * arrival;
                box->Encapsulate({box->center + engine::RIGHT * drift, box->extents});
            }
            ForCells(*box, SAFE_REACH, false, [&](Cell& cell) {
                for (float& gain : cell.gain) gain -= static_cast<float>(damager->m_Damage);
            });
        }
    }
}

void TrackPlanner::SurveyBumpersAndHoles() {
    const bool inFlight = m_Origin.y > 0.05f;
    float landingZ = m_Origin.z;
    for (const auto& bumper : FindComponents<BumperBehaviour>()) {
        const auto box = BoundsOf(*bumper->m_ObstacleDetection);
        if (!box) continue;
        // In the air, a bumper already reached is taken as the one that launched the runner, and
        // holes that end before its landing point are left out.
        if (inFlight && box->Min().z - SAFE_REACH < m_Origin.z) {
            landingZ = std::max(landingZ, bumper->m_EndBumpPosition->Position().z);
        } else {
            ForCells(*box, 0, true, [](Cell& cell) { cell.launches = true; });
        }
    }
    for (const auto& hole : FindComponents<HoleBehaviour>()) {
        const auto box = BoundsOf(*hole->m_ObstacleDetection);
        if (!box || box->Max().z < landingZ) continue;
        ForCells(*box, SAFE_REACH, false, [](Cell& cell) {
            for (float& gain : cell.gain) gain -= HOLE_COST;
        });
    }
}

int TrackPlanner::BestColumn(int start, int startColor) const {
    // From the horizon back to the runner: the most that can still be had from each cell, in each colour.
    using Worths = std::array<std::array<float, COLORS>, COLUMNS>;
    const auto bestStep = [](const Worths& next, int from, int color) {
        std::pair best{-engine::INFINITE, from};
        for (int to = std::max(0, from - MAX_SIDESTEP); to <= std::min(COLUMNS - 1, from + MAX_SIDESTEP); ++to) {
            const float worth = next[to][color] - SIDESTEP_COST * static_cast<float>((to - from) * (to - from));
            if (worth > best.first) best = {worth, to};
        }
        return best;
    };

    Worths next{};
    for (int row = ROWS - 1; row >= 0; --row) {
        Worths here{};
        for (int column = 0; column < COLUMNS; ++column) {
            const Cell& cell = m_Cells[row][column];
            for (int color = 0; color < COLORS; ++color) {
                // What the cell holds counts for the colour the runner arrives in, the rest of the
                // way for the colour it leaves in.
                const int leavesIn = cell.gate < 0 ? color : cell.gate;
                here[column][color] =
                    cell.launches ? BUMPER_WORTH : cell.gain[color] + bestStep(next, column, leavesIn).first;
            }
        }
        next = here;
    }
    // The first step is chosen like the others, so the answer lies at most two columns, or 0.5
    // units, from `start`.
    return bestStep(next, start, startColor).second;
}

}  // namespace player
