/*
 * Drives the level code through a simulated game and checks the results a player would notice:
 * ring totals, key and bonus levels, fog, the intro's hold on the controls and the tutorial
 * arrows. Most tests create a Track, lay bricks or open a level on it, advance it by steps or
 * runs, and then read singletons such as LevelInfo and GameManager. Opening a level replaces the
 * objects of the previous one, so values needed for comparison are copied beforehand and
 * components are looked up again afterwards.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/controls/ControlManager.h"
#include "engine/render/RenderSettings.h"
#include "run/Track.h"
#include "run/elements/Key.h"
#include "run/level/ColorLevelBrick.h"
#include "run/level/FollowBezierPath.h"
#include "run/level/LevelBrick.h"
#include "run/level/LevelInfo.h"

namespace sablewing::QXJ {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelInfo, CountsTheRingsOfTheColoursThatTheGatesAllow) {
    Track game;
    const auto brick = [&](std::string_view yaml) { return game.Spawn(yaml).GetComponent<LevelBrick>(); };
    // A limit of -1 leaves the count uncapped. Doubled braces come out of fmt::format as single
    // ones, and the Hidden child is inactive, so it must add nothing.
    const auto rings = [&](std::string_view type, int red, int green, int yellow, int limit = -1) {
        return brick(fmt::format(R"(
LevelBrick: {{m_LevelBrickType: {}}}
RingColorComputer: {{m_MaxRingCount: {}}}
children:
  - {{name: Red, base: test/ring_red, Ring: {{m_RingValue: {}}}}}
  - {{name: Green, base: test/ring_green, Ring: {{m_RingValue: {}}}}}
  - {{name: Yellow, base: test/ring_yellow, Ring: {{m_RingValue: {}}}}}
  - {{name: Hidden, base: test/ring_green, active: false}})",
                                 type, limit, red, green, yellow));
    };
    const auto gates = brick("base: templates/bricks/gate_double");
    gates->GetComponent<ILevelBrickColored>()->SetColors(GameplayColors::Yellow, GameplayColors::Red);

    // The runner is green.
    LevelInfo& info = *LevelInfo::Instance();
    // Each brick adds the best colour the runner can have there. The first gives green's 5 and
    // RingBig adds nothing. After the gates the runner is yellow or red, so RingZ gives 2 for
    // yellow although green holds 4, and the last brick's 30 for red is cut to its limit of 10.
    info.SetLevelBricks({rings("Ring", 3, 5, 0), rings("RingBig", 9, 9, 9), gates, rings("RingZ", 1, 4, 2),
                         rings("Ring", 30, 0, 0, 10)});
    info.ComputeTotalRightRingCount();

    EXPECT_EQ(info.RightRingCount(), LevelInfo::INITIAL_RING_COUNT + 5 + 2 + 10);
}

TEST(LevelManager, KnowsItsKeyLevelsAndBonusLevels) {
    std::vector<int> keyLevels;
    std::vector<int> bonusLevels;
    for (int index = 0; index < 22; ++index) {
        if (LevelManager::IsKeyLevel(index, false)) keyLevels.push_back(index + 1);
        if (LevelManager::IsBonusLevel(index, false)) bonusLevels.push_back(index + 1);
        // With true as second argument the level is counted from one, with false from zero, so
        // index + 1 and index name the same level.
        EXPECT_EQ(LevelManager::IsBonusLevel(index + 1, true), LevelManager::IsBonusLevel(index, false));
    }
    // Even levels have a key, except that multiples of ten, being bonus levels, pass theirs on to
    // the next level: 10 to 11 and 20 to 21.
    EXPECT_THAT(keyLevels, ElementsAre(2, 4, 6, 8, 11, 12, 14, 16, 18, 21, 22));
    EXPECT_THAT(bonusLevels, ElementsAre(5, 10, 15, 20));
}

TEST(LevelManager, LeavesOutAKeyThatWasTakenUntilTheNextWin) {
    Track game;
    game.OpenLevel(2);
    // Copied as plain numbers, because the loss below leads to a rebuilt level and another end
    // point.
    const float lengthWithKey = LevelInfo::Instance()->EndPoint()->Position().z;
    const float keyBrickLength = LevelInfo::Instance()->m_KeyLevelBrick->EndBrickPosition().z;
    game.session.PlayUntil([] { return !engine::FindComponent<Key>(); });
    GameManager::Instance()->Lose();
    game.session.ReturnToMenu();

    EXPECT_FALSE(engine::FindComponent<Key>());
    // The whole key brick is left out, not just the key, so the end moves closer by exactly that
    // brick's length.
    EXPECT_EQ(LevelInfo::Instance()->EndPoint()->Position().z, lengthWithKey - keyBrickLength);
    game.OpenLevel(14);
    EXPECT_FALSE(engine::FindComponent<Key>());

    // Level 14 is a key level too but had to go without. After this run level 16 has its key
    // again, while the one taken before the loss still counts.
    game.session.Play();
    game.OpenLevel(16);
    EXPECT_TRUE(engine::FindComponent<Key>());
    EXPECT_EQ(game.Saved().KeyCount, 1);
}

TEST(LevelManager, StartsAfreshHoweverTheLastRunWasLeft) {
    Track game;
    game.Lay("{name: Gems, base: templates/bricks/diamond_lane}");
    game.StartAt(0);
    game.RunTo(20);
    game.Levels().SetFinalMultiplier(3);

    // Two menus before the level is rebuilt, and a start gesture in between.
    GameManager::SetCurrentLevel(3);
    GameManager::Instance()->InMenu();
    // The old level is gone at once, but its successor is built only later, so the gesture below
    // falls into a gap without a level and must not start a run.
    EXPECT_FALSE(game.Levels().HasLevel());
    const engine::Vec2 grip = Vec2(engine::Screen::Size()) * Vec2(0.5f, 0.45f);
    game.Device().window->Press(grip);
    game.Device().window->MoveTo(grip + Vec2(30, 0));
    game.Step();
    game.Device().window->Release();
    EXPECT_EQ(game.CurrentState(), State::MENU);
    game.OpenLevel(3);
    // However many menus were asked for, they must end in a single level, not one for each.
    EXPECT_EQ(engine::FindComponents<LevelInfo>().size(), 1u);
    EXPECT_EQ(game.Levels().FinalMultiplier(), 1);

    game.StartAt(0);
    game.RunTo(30);
    // The count starts from zero with each run; diamonds left over from the first run to 20 would
    // push it past 6.
    EXPECT_EQ(game.Levels().DiamondRecloltedCount(), 6);
}

TEST(LevelManager, KeepsTheLevelOnAReturnFromTheShopOrTheSettings) {
    Track game;
    // The handle turns false once its object is destroyed, which is how a rebuild would show. The
    // three steps below give a delayed rebuild time to happen.
    const auto level = LevelInfo::Instance();
    for (auto open : {&GameManager::InShop, &GameManager::InSettings}) {
        (*GameManager::Instance().*open)();
        GameManager::Instance()->InMenu();
        game.Step(3);
        EXPECT_TRUE(level);
    }
}

TEST(LevelManager, LiftsTheFogAtTheFinishAndBringsBackTheScenesOwnEvenAfterTheIntro) {
    Track game;
    // A reference to the live settings, whereas the next line takes a copy to compare with later.
    const engine::RenderSettings& settings = engine::RenderSettings::Current();
    const engine::RenderSettings before = settings;
    game.OpenLevel(1);
    game.PlayUntil(State::INGAME);
    EXPECT_EQ(settings.fogStart, 0);
    EXPECT_GT(settings.fogEnd, before.fogEnd);

    game.PlayUntil(State::WIN);
    EXPECT_FALSE(settings.fog);
    EXPECT_EQ(settings.fogStart, 200);

    // Level 1 has an intro that changes the fog before the finish does. What comes back must be
    // the scene's own values, not those the intro had set.
    game.OpenLevel(2);
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogStart, before.fogStart);
    EXPECT_EQ(settings.fogEnd, before.fogEnd);
}

TEST(LevelBrick, TurnsAndTradesItsPartsOnlyOnTheUpperHalfOfItsDraw) {
    support::TestApp app(RegisterShipped);
    const auto variations = [&](std::string_view flag) {
        std::set<std::string> seen;
        // Made once, outside the loop, so that 20 successive draws are used. A new generator for
        // each brick would repeat the first draw, and the set would hold one outcome.
        LevelBrick::LehmerRandom random(1);
        for (int i = 0; i < 20; ++i) {
            LevelBrick& brick = *app.Spawn(fmt::format(R"(
LevelBrick: {{{}: true, m_TransformsToFlip: [./*]}}
children: [{{name: A, position: [-1, 0, 5], rotation: [0, 30, 0]}}, {{name: B, position: [1, 0, 9]}}])",
                                                       flag))
                                     .GetComponent<LevelBrick>();
            brick.Flip(random);
            const engine::SceneObject& part = *brick.TransformsToFlip().front();
            seen.insert(
                fmt::format("x {} z {} yaw {:.0f}", part.Position().x, part.Position().z, part.EulerAngles().y));
        }
        return seen;
    };
    // Rotation adds half a turn, 30 + 180 = 210. The set sorts its strings as text, so "yaw 210"
    // comes before "yaw 30".
    EXPECT_THAT(variations("m_UseRotate"), ElementsAre("x -1 z 5 yaw 210", "x -1 z 5 yaw 30"));
    // A full trade gives A the place and rotation of B, while the X variant swaps x alone and
    // leaves z at 5 and yaw at 30.
    EXPECT_THAT(variations("m_UseInverse"), ElementsAre("x -1 z 5 yaw 30", "x 1 z 9 yaw 0"));
    EXPECT_THAT(variations("m_UseInverseX"), ElementsAre("x -1 z 5 yaw 30", "x 1 z 5 yaw 30"));
}

TEST(LevelManager, ReportsAnEmptyLevelList) {
    Track game;
    Library::Instance()->GetLevels().clear();
    game.OpenLevel(20);
    EXPECT_FALSE(game.Levels().HasLevel());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("There is no levels to load")));
}

TEST(Intro, HoldsTheControlsUntilItEndsOrItsLevelGoes) {
    const auto isLocked = [] { return Tarnwell::Controls::ControlManager::Instance().Locked(); };
    Track game;
    game.OpenLevel(1);
    game.Drag({200, 300}, {300, 300});
    EXPECT_EQ(game.CurrentState(), State::MENU);
    // Leaving level 1 in mid-intro has to release the lock, or level 2 would never take a drag.
    game.OpenLevel(2);
    EXPECT_FALSE(isLocked());

    game.OpenLevel(1);
    EXPECT_TRUE(isLocked());
    ASSERT_TRUE(game.RunUntil([&] { return !isLocked(); }));
    game.Drag({200, 300}, {300, 300});
    EXPECT_EQ(game.CurrentState(), State::INGAME);
}

TEST(Intro, EndsEvenWhenItsCurveRunsToTheEndOfThePathOrBeyond) {
    const auto isLocked = [] { return Tarnwell::Controls::ControlManager::Instance().Locked(); };
    Track game;
    game.OpenLevel(1);
    // The curve passes 1, the end of the path, at 0.5 and goes on to 1.3, so the follower is asked
    // for points beyond the path.
    const std::vector<engine::Vec2> overshoot{{0, 0}, {0.5f, 1}, {0.8f, 1.3f}};
    engine::FindComponent<FollowBezierPath>()->m_PositionCurve = engine::Curve::Polyline(overshoot);
    ASSERT_TRUE(game.RunUntil([&] { return !isLocked(); }));
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

TEST(TutorialArrows, PointAtTheRunnersColourOnly) {
    Track game;
    game.Lay(
        R"({name: Rings, base: templates/bricks/ring, TutorialArrowsManager: {m_ArrowTemplate: templates/intro/arrow,
                  m_Positions: [./Layout/Green/Rings/*, ./Layout/Red/Rings/Ring 5]}},
                {name: Gate, base: templates/bricks/gate, overrides: {Layout/Red: {active: true}}})");
    // The runner starts green, so the red ring gets no arrow although it is listed. It gets one
    // after the gate has turned the runner red.
    EXPECT_TRUE(engine::FindObject("Green/Rings/Ring/arrow"));
    EXPECT_FALSE(engine::FindObject("Red/Rings/Ring 5/arrow"));

    // By the gate, the green rings have gone with their arrows.
    game.StartAt(0);
    game.RunTo(40);
    EXPECT_TRUE(engine::FindObject("Red/Rings/Ring 5/arrow"));
}

}  // namespace
}  // namespace sablewing::QXJ
