/*
 * Lays short tracks with pickups, obstacles, gates or bumpers on them, runs the character over
 * them, and checks what was gained, lost or survived. A Track is usually reused through a table:
 * Lay replaces the course, StartAt sets the sideways position, and RunTo carries the runner past
 * the element. Some tests raise the events themselves, to bring together touches that a run would
 * seldom produce at the same moment.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "run/Track.h"
#include "run/elements/ColorChangerTrigger.h"
#include "run/elements/Magnet.h"
#include "run/elements/Ring.h"
#include "run/fever/FeverMode.h"

namespace sablewing::QXJ {
namespace {

/// A brick from z = 10 to 30, with these things in the middle of it.
std::string BrickWith(std::string_view children) {
    // Doubled braces are literal ones in fmt, so the single remaining pair takes the children.
    return fmt::format(
        "{{name: Test, base: templates/bricks/plain_20, children: [{{name: Layout, position: [0, 0, 10], children: "
        "[{}]}}]}}",
        children);
}

// In fever a wrong-coloured ring adds its value instead of taking it, and a wall costs nothing. A
// red ring worth 3 thus changes from -3 to 3.
TEST(Elements, GiveAndTakeRingsByColourAndFever) {
    const struct {
        std::string_view things;
        int change;
        int changeInFever;
    } cases[] = {
        {"{base: test/ring_green}", 1, 1},
        {"{base: test/ring_red, Ring: {m_RingValue: 3}}", -3, 3},
        {"{base: test/ring_red, position: [1.5, 0, 0]}", 0, 1},  // Only the magnet reaches it.
        {"{base: templates/obstacles/wall_wide}", -3, 0},        // Both of its blocks are hit.
        {"{base: templates/obstacles/wall, position: [1.5, 0, 0]}", 0, 0},
    };
    Track game;
    for (const auto& [things, change, changeInFever] : cases) {
        for (bool fever : {false, true}) {
            game.Lay(BrickWith(things));
            game.StartAt(0);
            if (fever) game.Runner().FeverMode().StartFeverMode();
            // Stops just before the brick ends at z = 30, well past the things in its middle.
            game.RunTo(29);
            EXPECT_EQ(game.Rings() - Track::START_RINGS, fever ? changeInFever : change)
                << things << " fever " << fever;
        }
    }
}

// The ring is red, which costs rings when touched outside fever, but once the magnet has caught
// it, it counts as +1. Arriving twice must not pay twice.
TEST(Ring, CountsOnceWhenTouchAndMagnetMeetAndIsRightOnceCaught) {
    Track game;
    game.Lay(BrickWith("{base: test/ring_red}"));
    Magnetized& ring = *engine::FindComponent<Ring>()->m_Magnetized;
    Magnet& magnet = *engine::FindComponent<Magnet>();

    ring.MagnetizedToMagnet(magnet);
    ring.OnMagnetReached.Raise(magnet);
    ring.OnMagnetReached.Raise(magnet);

    EXPECT_EQ(game.Rings(), Track::START_RINGS + 1);
}

TEST(Diamond, PaysDoubleOnABonusLevel) {
    Track game;
    for (const auto& [level, coins] : {std::pair(3, 1), std::pair(5, 2)}) {
        // Coins are kept between levels, so they are cleared to make the saved total comparable
        // with this run's own count.
        game.Saved().coins = 0;
        game.Lay(BrickWith("{base: templates/pickups/diamond}"), level);
        game.StartAt(0);
        game.RunTo(29);
        EXPECT_EQ(game.Saved().coins, coins);
        EXPECT_EQ(game.Levels().DiamondRecloltedCount(), coins);
    }
}

// Five passes may give just five reports. At x = 0 the runner is exactly between the gates, so
// either colour is accepted, but still one of them and once.
TEST(DoubleGate, ActsOnceForTheSideThatTheRunnerIsOn) {
    using enum GameplayColors;
    Track game;
    std::vector<GameplayColors> heard;
    ColorChangerTrigger::OnColorChangerIsTrigger.Subscribe(game.session,
                                                           [&](GameplayColors color, bool) { heard.push_back(color); });
    for (float x : {-2.0f, -0.2f, 0.2f, 2.0f, 0.0f}) {
        game.Lay("{name: Gates, base: templates/bricks/gate_double, overrides: {//RedYellow: {active: true}}}");
        game.StartAt(x);
        game.RunTo(25);
    }
    EXPECT_THAT(heard, testing::ElementsAre(Red, Red, Yellow, Yellow, testing::_));
}

// The sideways start decides whether the bumper is met. On bumper_or_bridge, -1.4 and 0.6 cross
// while 0.15 falls between the two ways.
TEST(Bumpers, CarryTheRunnerOverHolesThatItWouldOtherwiseFallInto) {
    const struct {
        std::string_view brick;
        float x;
        bool crosses;
    } cases[] = {
        {"bumper", 1.25f, true},          {"bumper", 0, true},
        {"bumper", -1.5f, false},         {"bumper_wide", -2, true},
        {"bumper_wide", 2, true},         {"bumper_or_bridge", -1.4f, true},
        {"bumper_or_bridge", 0.6f, true}, {"bumper_or_bridge", 0.15f, false},
        {"bumper_chain", -2, true},       {"bumper_chain", 0.5f, true},
        {"bumper_chain", 2, false},
    };
    Track game;
    for (const auto& [brick, x, crosses] : cases) {
        // The plain brick after the jump gives the runner ground to land on and to run along up to
        // z = 80.
        game.Lay(fmt::format(
            "{{name: Jump, base: templates/bricks/{}}}, {{name: After, base: templates/bricks/plain_40}}", brick));
        game.StartAt(x);
        game.RunTo(80);
        EXPECT_EQ(game.CurrentState(), crosses ? State::INGAME : State::LOSE) << brick << " at " << x;
    }
}

TEST(Bumpers, ForLandingOnIgnoreARunnerOnFoot) {
    Track game;
    game.Lay(BrickWith("{base: templates/track/bumper, BumperBehaviour: {m_IsLandingBumper: true}}"));
    game.StartAt(0);
    game.RunTo(28);
    // At z = 28 the bumper in the middle of the brick has been passed, and the feet have not left
    // the ground.
    EXPECT_EQ(game.Runner().Object().Position().y, 0);
}

TEST(ObjectKiller, RemovesWhatIsLeftBehindAndWaitsWhileThereIsNoRunner) {
    {
        support::TestApp app(RegisterShipped);
        // A Ref turns false once its object is destroyed. This one lies farther back than the
        // limit tested below, yet it survives while there is no runner.
        const engine::Ref<engine::SceneObject> early = &app.Spawn("{position: [0, 0, -30], ObjectKiller: }");
        app.Step(2);
        EXPECT_TRUE(early);
    }
    Track game;
    const engine::Ref<engine::SceneObject> atLimit = game.Spawn("{position: [0, 0, -20], ObjectKiller: }");
    // The limit itself is spared: -20 stays and -20.01 goes.
    const engine::Ref<engine::SceneObject> beyond = game.Spawn("{position: [0, 0, -20.01], ObjectKiller: }");
    game.OpenLevel(3);
    EXPECT_TRUE(atLimit);
    EXPECT_FALSE(beyond);
}

}  // namespace
}  // namespace sablewing::QXJ
