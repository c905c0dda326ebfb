#include <bitset>

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "presentation/widgets/FloatingTextSpawner.h"
#include "run/elements/Damager.h"
#include "run/elements/Key.h"
#include "run/elements/Magnet.h"
#include "run/elements/Ring.h"
#include "run/finish/Objective.h"
#include "run/finish/SizeComparer.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/hud/RingCount.h"
#include "run/level/LevelBrick.h"
#include "run/level/LevelCreator.h"
#include "run/level/LevelInfo.h"
#include "run/level/LevelManager.h"
#include "support/Game.h"

namespace sablewing::QXJ {
namespace {

constexpr int START_RINGS = 5;

void AddTypesOfTheLevel(std::set<LevelBrickType>& types) {
    for (const auto& brick : engine::FindComponents<LevelBrick>()) types.insert(brick->m_LevelBrickType);
}

/// Given the first of its levels.
class GoodPlayerFrom : public testing::TestWithParam<int> {};

TEST_P(GoodPlayerFrom, WinsTwentyLevelsAtTheFirstAttempt) {
    support::Game game;
    game.session.Boot(GetParam());
    for (int level = GetParam(); level < GetParam() + 20; ++level) {
        const bool isHandMade = level <= std::ssize(Library::Instance()->GetLevels());
        const int promised = START_RINGS + LevelInfo::Instance()->RightRingCount();
        std::set<LevelBrickType> types;
        AddTypesOfTheLevel(types);
        std::vector<std::string> names;
        for (const LevelBrickType type : types) names.push_back(engine::EnumName(type));
        const player::Attempt attempt = game.session.Play();
        ASSERT_TRUE(attempt.won) << "level " << level;
        // With the levels below, this has the player meet every kind of brick by level sixty.
        EXPECT_EQ(attempt.brickTypes, names) << "level " << level;
        // An authored count that nobody can reach would put the level's monument out of reach too.
        if (isHandMade) {
            EXPECT_GE(attempt.rings, promised * 0.9) << "level " << level;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GoodPlayerFrom, testing::Values(1, 21, 41));

TEST(Levels, HandMadeOnesFitTheirPlacesAndBringInEveryKindOfBrick) {
    support::Game game;
    game.session.Boot(2);
    Library& library = *Library::Instance();
    for (const auto& list : {library.m_Levels, library.m_LevelsWithPoolRemote}) {
        library.GetLevels() = list;
        std::set<LevelBrickType> types;
        for (int index = 0; index < std::ssize(list); ++index) {
            SCOPED_TRACE(list[index]->Name());
            game.OpenLevel(index + 1);
            AddTypesOfTheLevel(types);
            EXPECT_EQ(static_cast<bool>(engine::FindComponent<Key>()), LevelManager::IsKeyLevel(index, false));
            EXPECT_EQ(
                static_cast<bool>(engine::FindComponent<SizeComparer>()->m_ObjectiveTemplate.As<BonusObjective>()),
                LevelManager::IsBonusLevel(index, false));
        }
        EXPECT_EQ(types.size(), engine::EnumInfoOf<LevelBrickType>().entries.size());
    }
}

TEST(Levels, GeneratedOnesUseEveryKindOfBrickByLevelSixty) {
    support::Game game;
    game.session.Boot(2);
    std::set<LevelBrickType> types;
    for (int level = static_cast<int>(Library::Instance()->GetLevels().size()) + 1; level <= 60; ++level) {
        game.OpenLevel(level);
        AddTypesOfTheLevel(types);
    }
    EXPECT_EQ(types.size(), engine::EnumInfoOf<LevelBrickType>().entries.size());
    EXPECT_FALSE(game.Logged("ran out of bricks"));
}

// Each ring gathered floats a gain, and the gains' pool is to hold all that float at once. A fever gathers every colour
// by magnet: what lies in the magnet's reach comes at once, and what the runner reaches while that floats comes after.
TEST(Levels, TheGainsPoolHoldsEveryRingThatCanBeGatheredWhileAGainFloats) {
    // The slowest frames that the game is played at; a gain floats on for up to two frames past its duration.
    constexpr float SLOWEST_FRAME = 1.0f / 30;
    support::Game game;
    game.session.Boot(2);
    const auto& gains =
        *engine::FindComponent<RingCount>(engine::Search::IncludeInactive)->m_CollectRingTextSpawnerRemote;
    const float reach = support::Game::Runner().m_Magnet->GetComponent<engine::BoxCollider>()->Size().z;
    const float life = gains.m_Duration + 2 * SLOWEST_FRAME;
    const float stretch = reach + Library::Instance()->m_PlayerForwardSpeed * life;

    int most = 0;
    const auto countRingsOf = [&](int level) {
        game.OpenLevel(level);
        std::vector<float> along;
        for (const auto& ring : engine::FindComponents<Ring>()) along.push_back(ring->Object().Position().z);
        std::ranges::sort(along);
        for (auto first = along.begin(), last = along.begin(); last != along.end(); ++last) {
            while (*last - *first > stretch) ++first;
            most = std::max(most, static_cast<int>(last - first) + 1);
        }
    };
    for (int level = 1; level <= 60; ++level) countRingsOf(level);
    Library& library = *Library::Instance();
    library.GetLevels() = library.m_LevelsWithPoolRemote;
    for (int level = 1; level <= std::ssize(library.GetLevels()); ++level) countRingsOf(level);
    RecordProperty("most_gains_at_once", most);
    EXPECT_GE(gains.m_PoolCount, most);
}

/// Which places across the track are ever touched by harm, for each stretch of a brick.
class SweptHarm {
public:
    void Add(const engine::Bounds& harm) {
        if (harm.Max().y < 0 || harm.Min().y > RUNNER_HEIGHT) return;
        for (int z = engine::FloorToInt(harm.Min().z - MARGIN_ALONG); z <= harm.Max().z + MARGIN_ALONG; ++z) {
            for (std::size_t place = 0; place < PLACES; ++place) {
                if (std::abs(place * STEP - STEERING_LIMIT - harm.center.x) < harm.extents.x + RUNNER_RADIUS)
                    m_Rows[z].set(place);
            }
        }
    }

    /// The least room that the runner's middle has anywhere along the brick.
    float NarrowestGap() const {
        float narrowest = engine::INFINITE;
        for (const auto& [z, row] : m_Rows) {
            int widest = 0;
            int run = 0;
            for (std::size_t place = 0; place < PLACES; ++place)
                widest = std::max(widest, run = row[place] ? 0 : run + 1);
            narrowest = std::min(narrowest, widest * STEP);
        }
        return narrowest;
    }

private:
    static constexpr float RUNNER_RADIUS = 0.4f;
    static constexpr float RUNNER_HEIGHT = 1.6f;
    static constexpr float STEERING_LIMIT = 2;
    /// Harm this close together along the track must be passed in one line.
    static constexpr float MARGIN_ALONG = 4;
    static constexpr float STEP = 0.05f;
    static constexpr std::size_t PLACES = 81;

    std::map<int, std::bitset<PLACES>> m_Rows;
};

TEST(Levels, EveryObstacleLeavesALaneClearAtAllTimes) {
    support::Game game;
    game.session.Boot(2);
    int checked = 0;
    for (const auto& row : LevelManager::Instance()->m_LevelMainCreator->m_LevelGenerator->m_LevelBricks) {
        for (const auto& variant : row.m_Bricks) {
            EXPECT_EQ(variant->m_LevelBrickType, row.m_Type) << variant->Object().Name();
            if (!variant->Object().GetComponentInChildren<Damager>()) continue;

            engine::SceneObject& brick = engine::Instantiate(variant->Object(), {.position = engine::Vec3(0, 0, 1000)});
            SweptHarm harm;
            for (int frame = 0; frame < 240; ++frame) {
                game.Step();
                for (const auto& collider : brick.GetComponentsInChildren<engine::Collider>()) {
                    if (engine::LayerName(collider->Object().Layer()) == "Obstacle") harm.Add(collider->WorldBounds());
                }
            }
            EXPECT_THAT(harm.NarrowestGap(), testing::AllOf(testing::Ge(0.8f), testing::Le(4))) << brick.Name();
            engine::Destroy(brick);
            ++checked;
        }
    }
    EXPECT_GE(checked, 10);
}

}  // namespace
}  // namespace sablewing::QXJ
