#include <gmock/gmock.h>

#include "support/Game.h"

namespace sablewing::QXJ {
namespace {

// The game's work in a frame, counted rather than timed, so that a busy machine cannot hide a frame that grew heavier:
// the searches by type of the whole run, the finish included, and the walks up that tell whether a piece shows. An
// ordinary level looks at about 70 components a frame; the labels of the world, each asking every piece of the screen
// whether it shows, made that 5,600.
constexpr double LOOKUPS_PER_FRAME = 80;

TEST(FrameWork, AnOrdinaryLevelLooksAtFewComponentsAFrame) {
    support::Game game;
    game.session.Boot(3);
    const player::Attempt attempt = game.session.Play();
    ASSERT_TRUE(attempt.won);
    RecordProperty("lookups_per_frame", static_cast<int>(attempt.lookupsPerFrame));
    EXPECT_LE(attempt.lookupsPerFrame, LOOKUPS_PER_FRAME);
}

// A pool that runs dry makes copies in the middle of a frame and warns in the player's terminal. The texts of a
// fever's gains, which come a row at a time, once stayed taken to the end of the run, and their pool grew at every
// fever.
TEST(FrameWork, ThirtyLevelsOfPlayGrowNoPool) {
    support::Game game(player::Style::good, {.seed = 11});
    game.session.Boot(1);
    std::uint64_t growths = 0;
    for (int attempt = 0; attempt < 30; ++attempt) growths += game.session.Play().poolGrowths;
    EXPECT_EQ(growths, 0u);
}

}  // namespace
}  // namespace sablewing::QXJ
