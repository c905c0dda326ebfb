/*
 * Checks the ranking that opens after a win: the order of its list, the climb of the player's tile
 * and the rank that is saved. ExpectInOrder holds the rules for a list at rest, and Climb plays
 * one climb and then applies them. Where a test needs a restart, it hands the first game's data to
 * a second one, and the first must have ended by then, hence the inner scopes. A smaller rank is a
 * better one throughout.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/Screens.h"
#include "meta/leaderboard/LeaderboardController.h"
#include "meta/leaderboard/LeaderboardManager.h"
#include "meta/leaderboard/LeaderboardPopup.h"
#include "meta/leaderboard/TileDisplayer.h"

namespace screens {
namespace {

using namespace Tarnwell::Leaderboard;

const Switches RANKED{{"metaranking", true}};

// Also finds the list while its popup is closed.
const LeaderboardController& List() {
    return *engine::FindComponent<LeaderboardController>(engine::Search::IncludeInactive);
}

/// Ranks count down the list without a gap, tiles lie evenly, and nobody above the player has fewer points.
void ExpectInOrder() {
    const TileDisplayer& player = List().PlayerTile();
    EXPECT_EQ(player.RankPosition(), Screens::Saved().m_LeaderboardRank);
    std::set<int> ranks{player.RankPosition()};
    for (const auto& rival : List().Rivals()) {
        ranks.insert(rival->RankPosition());
        // A hidden tile still has a rank that counts below, but its place is not checked.
        if (!rival->IsActive()) continue;
        const int ahead = player.RankPosition() - rival->RankPosition();
        // Rows are 100 apart: a rival three ranks ahead lies 300 higher, give or take 1.
        EXPECT_NEAR(rival->Object().LocalPosition().y - player.Object().LocalPosition().y, 100 * ahead, 1);
        // Holds both ways: a rival above has strictly more points, and one below has at most as
        // many, so a tie belongs below.
        EXPECT_EQ(rival->Score() > player.Score(), ahead > 0) << ahead;
    }
    // Twenty different ranks that span 19 leave no gap and no duplicate, such as 31 to 50.
    EXPECT_EQ(ranks.size(), 20u);
    EXPECT_EQ(*ranks.rbegin() - *ranks.begin(), 19);
    EXPECT_TRUE(support::IsShown(player.Object()));
}

/// As after a level worth so many points, with every frame so many times as long.
void Climb(Screens& game, int points, float slowness = 1) {
    game.Saved().m_LeaderboardScore += points;
    LeaderboardManager::Instance()->ComputeScore();
    engine::FindComponent<LeaderboardPopup>()->Show(true, true);
    engine::Time::SetScale(slowness);
    // Takes the rank once a frame until the popup can be closed. It should fall: 40, 38, 39 passes
    // as a single step back, while 38, 40 fails.
    std::vector<int> counted;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (Screens::Shows("CloseRanking")) return true;
            counted.push_back(List().PlayerTile().RankPosition());
            return false;
        },
        30));
    // The count runs one ahead, and steps back when the player is put in.
    for (std::size_t i = 1; i < counted.size(); ++i) EXPECT_LE(counted[i], counted[i - 1] + 1);
    // Back to normal before the wait, which gives the rank time to be saved; ExpectInOrder
    // compares the tile with the saved one.
    engine::Time::SetScale(1);
    game.Run(1.2f);
    ExpectInOrder();
    game.Click("CloseRanking");
}

TEST(Leaderboard, AWinClimbsItBeforeThePayoutAndAbsenceCostsHalfOfThat) {
    platform::HeadlessOptions device;
    int start = 0;
    int climbed = 0;
    {
        Screens game(RANKED);
        device.data = game.Device().data;
        start = game.Saved().m_LeaderboardRank;
        game.PlayUntil(State::WIN);
        ASSERT_TRUE(game.RunUntil([] { return Screens::Shows("CloseRanking"); }, 20));
        game.Run(1.2f);
        ExpectInOrder();
        climbed = start - game.Saved().m_LeaderboardRank;
        // At least three ranks, so that half of them, rounded down, is still a loss that shows.
        EXPECT_GT(climbed, 2);

        // The ranking lies over the payout, whose button must be out of reach until it is closed.
        EXPECT_FALSE(support::ReachablePoint(*engine::FindObject("CollectButton")));
        game.Click("CloseRanking");
        game.Click("CollectButton");
        ASSERT_TRUE(game.Reaches(State::MENU));
    }
    Screens game(RANKED, std::nullopt, device);
    // From 50 with 5 climbed, the player left at 45 and returns at 45 + 5 / 2 = 47.
    EXPECT_EQ(game.Saved().m_LeaderboardRank, start - climbed + climbed / 2);
    game.Click("RankButton");
    game.Run(2);
    ExpectInOrder();
    game.Click("CloseRanking");
    EXPECT_EQ(game.CurrentState(), State::MENU);
}

TEST(Leaderboard, StaysInOrderThroughClimbsOfAnyLengthAtAnyFrameRate) {
    Screens game(RANKED);
    const int start = game.Saved().m_LeaderboardRank;
    // No points, no climb: the rank must stay.
    Climb(game, 0);
    EXPECT_EQ(game.Saved().m_LeaderboardRank, start);
    for (const float slowness : {1.0f, 3.0f, 20.0f}) {
        for (const int points : {9, 0, 40, 400}) Climb(game, points, slowness);
    }
    // The rank-ups add up over all the climbs of this session rather than holding the last one.
    EXPECT_EQ(game.Saved().m_LastSessionRankUp, start - game.Saved().m_LeaderboardRank);
}

// The player has no flag; an empty place in that column reads as a row left unfinished.
TEST(Leaderboard, EveryRowShowsAPictureInTheColumnOfTheFlags) {
    Screens game(RANKED);
    game.Click("RankButton");
    game.Run(2);
    const auto& rivals = List().Rivals();
    // A rival that is on screen, as its flag gives the column to compare with.
    const auto shown = std::ranges::find_if(rivals, [](const auto& tile) { return support::IsShown(tile->Object()); });
    ASSERT_NE(shown, rivals.end());
    const TileDisplayer& rival = **shown;
    const engine::Rect flag = rival.Object().Find("Row/Flag")->GetComponent<engine::RectTransform>()->WorldRect();
    const auto picturedThere = [&](const TileDisplayer& tile) {
        return std::ranges::any_of(tile.Object().GetComponentsInChildren<engine::Image>(), [&](const auto& image) {
            const engine::Vec2 middle =
                image->Object().template GetComponent<engine::RectTransform>()->WorldRect().Center();
            // Only x is compared, since the two rows differ in height. With a flag 60 wide, a
            // picture's middle must lie less than 30 to either side.
            return image->Enabled() && support::IsShown(image->Object()) &&
                   std::abs(middle.x - flag.Center().x) < flag.size.x / 2;
        });
    };
    // The rival comes first to show that the search does find a picture in that column.
    EXPECT_TRUE(picturedThere(rival));
    EXPECT_TRUE(picturedThere(List().PlayerTile()));
}

TEST(Leaderboard, TheTopEndsTheClimb) {
    platform::HeadlessOptions device;
    {
        Screens game;
        device.data = game.Device().data;
        game.Saved().m_LeaderboardRank = 25;
    }
    Screens game(RANKED, std::nullopt, device);
    Climb(game, 1000);
    EXPECT_EQ(game.Saved().m_LeaderboardRank, 1);
    // Already first: the climb must still end and leave the list in order.
    Climb(game, 50);
}

TEST(Leaderboard, AimsAtTheWeakestRivalAheadAndEndsBeforeTheRankIsStored) {
    Screens game(RANKED);
    const int start = game.Saved().m_LeaderboardRank;
    const int score = game.Saved().m_LeaderboardScore;
    LeaderboardManager::Instance()->ComputeScore();
    // Just ahead, a rival level with the player; behind it two that tie one point ahead.
    const auto rivalRanked = [](int rank) {
        for (const auto& rival : List().Rivals()) {
            if (rival->RankPosition() == rank) return &*rival;
        }
        throw std::logic_error("no rival of that rank");
    };
    // Set after ComputeScore and before the popup opens, a gap that Climb does not offer. From
    // rank 50, the rival at 49 is level, and those at 48 and 47 are one point ahead; the player
    // has to stop at 48.
    rivalRanked(start - 1)->SetScore(score);
    rivalRanked(start - 2)->SetScore(score + 1);
    rivalRanked(start - 3)->SetScore(score + 1);

    std::vector<int> storedAtTheEnd;
    const engine::Trackable listener;
    LeaderboardController::OnTransitionFinished.Subscribe(&listener, [&] {
        storedAtTheEnd.push_back(Screens::Saved().m_LeaderboardRank);
        storedAtTheEnd.push_back(Screens::Saved().m_LastSessionRankUp);
    });
    const int rankUps = game.Saved().m_LastSessionRankUp;
    engine::FindComponent<LeaderboardPopup>()->Show(true, true);
    ASSERT_TRUE(game.RunUntil([] { return Screens::Shows("CloseRanking"); }, 30));
    game.Run(1.2f);

    // Exactly two values mean that the event came once, and both are still the old ones: the new
    // rank and rank-ups are saved after it.
    EXPECT_THAT(storedAtTheEnd, testing::ElementsAre(start, rankUps));
    EXPECT_EQ(game.Saved().m_LeaderboardRank, start - 2);
    EXPECT_EQ(List().PlayerTile().RankPosition(), start - 2);
    EXPECT_EQ(game.Saved().m_LastSessionRankUp, rankUps + 2);
}

TEST(Leaderboard, SitsOutBonusLevelsAndNeedsItsSwitch) {
    for (const bool isOn : {false, true}) {
        // Level 15 is a bonus level with the switch on, 13 a plain one with it off. The ranking
        // must stay away from both, for different reasons.
        Screens game({{"metaranking", isOn}}, isOn ? 15 : 13);
        EXPECT_EQ(game.Shows("RankButton"), isOn);
        game.Win();
        game.Run(2);
        EXPECT_FALSE(game.Shows("Ranking"));
    }
}

}  // namespace

}  // namespace screens
