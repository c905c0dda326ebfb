// Short forms of the long runs in docs/long-runs.md. A logged error or a dead end fails any of them.
#include "support/Game.h"

namespace {

using player::Style;
using player::Trouble;

// One set of conditions for a run. The defaults mean 60 even frames a second and no trouble, so
// each entry of the table below changes one thing and a failure points to that thing.
struct Weather {
    const char* name;
    double frameTime = 1.0 / 60;
    bool ragged = false;
    Trouble trouble = Trouble::none;
};

const Weather WEATHERS[] = {Weather{"At144Frames", 1.0 / 144},
                            Weather{"At30Frames", 1.0 / 30},
                            Weather{.name = "OnRaggedFrames", .ragged = true},
                            Weather{.name = "WithNoAds", .trouble = Trouble::no_ads},
                            Weather{.name = "WithFailingAds", .trouble = Trouble::failing_ads},
                            Weather{.name = "Offline", .trouble = Trouble::offline}};

// Called once the game is built but before it boots, so that the boot already runs under the
// weather too.
void Bring(support::Game& game, const Weather& weather) {
    game.Device().clock->frameTime = weather.frameTime;
    if (weather.ragged) game.Device().clock->jitter.emplace(1);
    player::Cause(weather.trouble);
}

// GoogleTest makes this part of the test's name, so the names in the table have to be unique and
// hold no spaces or dashes.
std::string NameOf(const ::testing::TestParamInfo<Weather>& test) {
    return test.param.name;
}

class GoodPlayer : public ::testing::TestWithParam<Weather> {};

// These levels hold a bumper, a pool, a zipline, a bonus level, the rating prompt and the first interstitials.
TEST_P(GoodPlayer, WinsLevelsFourToEight) {
    support::Game game;
    Bring(game, GetParam());
    game.session.Boot(4);
    // The test counts the levels itself. An attempt that did not move the game on by one shows up
    // as a wrong level in the next round.
    for (int level = 4; level <= 8; ++level) {
        const player::Attempt attempt = game.session.Play();
        EXPECT_EQ(attempt.level, level);
        EXPECT_TRUE(attempt.won) << attempt.ToJson();
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, GoodPlayer, ::testing::ValuesIn(WEATHERS), NameOf);

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, AlwaysFindsItsWayBackToTheMenu) {
    // The parameter is the seed and the first level at once: the run for 23 starts at level 23
    // with seed 23.
    support::Game game(Style::monkey, {.seed = static_cast<std::uint64_t>(GetParam())});
    game.session.Boot(GetParam());
    // A monkey may lose, so the attempts' results are not looked at. What counts is that each call
    // comes back.
    for (int i = 0; i < 4; ++i) game.session.Play();
    EXPECT_GE(support::Game::Saved().coins, 0);
}

INSTANTIATE_TEST_SUITE_P(Soak, Monkey, ::testing::Values(1, 6, 23));

// Three attempts from the third level, where the interstitials begin.
class MonkeyIn : public ::testing::TestWithParam<Weather> {};

TEST_P(MonkeyIn, FindsItsWayBackToTheMenu) {
    // The seed is fixed, so the runs of this suite differ only in their weather.
    support::Game game(Style::monkey, {.seed = 5});
    Bring(game, GetParam());
    game.session.Boot(3);
    for (int i = 0; i < 3; ++i) game.session.Play();
    EXPECT_GE(support::Game::Saved().coins, 0);
}

INSTANTIATE_TEST_SUITE_P(Soak, MonkeyIn, ::testing::ValuesIn(WEATHERS), NameOf);

TEST(Soak, TheSameSeedAndTouchesGiveTheSameGame) {
    // Each call builds a game of its own, which is gone before the other call starts. The seconds
    // are compared without a tolerance, so even a tiny drift between the two games fails.
    const auto play = [] {
        support::Game game(Style::careless, {.seed = 9});
        game.session.Boot(13);
        std::vector<std::tuple<int, int, float, int>> results;
        for (int i = 0; i < 2; ++i) {
            const player::Attempt attempt = game.session.Play();
            results.emplace_back(attempt.rings, attempt.coins, attempt.seconds, attempt.objects);
        }
        return results;
    };
    EXPECT_EQ(play(), play());
}

TEST(Soak, PlayingALevelAgainLeavesNoObjectsBehind) {
    support::Game game;
    game.session.Boot(13);
    std::vector<int> objects;
    for (int i = 0; i < 4; ++i) {
        game.PlayUntil(support::Game::State::WIN);
        // The record holds the number of levels won, so 12 brings up level 13 again. Without this
        // each round would play another level, and the counts could not be compared.
        game.Saved().level = 12;
        game.session.ReturnToMenu();
        // Counted in the menu after each round, so the same moment is compared every time.
        objects.push_back(engine::ObjectCount());
    }
    // The first rounds may still grow a pool.
    EXPECT_EQ(objects[3], objects[2]);
}

}  // namespace
