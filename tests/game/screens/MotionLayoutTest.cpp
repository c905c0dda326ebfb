/*
 * Watches animated screens frame by frame and checks that rows and numbers stay whole, apart and
 * inside their frames. The ranking test adds points to the record, opens the popup and measures
 * the rows throughout the climb, then once more when they have settled. The counter test sends
 * coins to the counter and follows the edges of its text while it is punched. The helpers at the
 * top supply the rectangles, opacity and overlap that the checks compare.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/screens/Screens.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/leaderboard/LeaderboardController.h"
#include "meta/leaderboard/LeaderboardManager.h"
#include "meta/leaderboard/LeaderboardPopup.h"
#include "meta/leaderboard/TileDisplayer.h"

/// What moves on the screens stays whole and in its frame.
namespace screens {
namespace {

using namespace Tarnwell::Leaderboard;
using engine::Rect;

Rect WorldRectOf(const engine::SceneObject& object) {
    return object.GetComponent<engine::RectTransform>()->WorldRect();
}

/// As the screen draws it.
float Opacity(const engine::SceneObject& object) {
    float alpha = 1;
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25, which the ranking test counts as not
    // shown.
    for (const auto& group : object.GetComponentsInParent<engine::CanvasGroup>()) alpha *= group->Alpha();
    return alpha;
}

float SharedHeight(const Rect& a, const Rect& b) {
    // Heights 0 to 100 and 80 to 180 share 20. Ranges that lie apart give a negative difference,
    // which becomes 0. Sideways position is ignored.
    return std::max(0.0f, std::min(a.Max().y, b.Max().y) - std::max(a.min.y, b.min.y));
}

struct Climb {
    int points;
    float slowness;  ///< How many times as long each frame is.

    // googletest calls this to describe the parameter when a case fails.
    friend void PrintTo(const Climb& climb, std::ostream* out) {
        *out << climb.points << " points, frames " << climb.slowness << " times as long";
    }
};

class ClimbingRows : public testing::TestWithParam<Climb> {};

// A row that reads as shown, at more than half its opacity, is neither cut by the window's edge nor hidden under
// another row by more than a sliver.
TEST_P(ClimbingRows, ShowWholeAndApart) {
    constexpr float SLIVER = 0.15f;  ///< Of a row's height.
    Screens game({{"metaranking", true}});
    // The popup is still closed at this point, so inactive objects have to be searched too.
    const auto& list = *engine::FindComponent<LeaderboardController>(engine::Search::IncludeInactive);
    // The order matters: the points go into the record, the score is computed from it, and only
    // then does the popup open.
    game.Saved().m_LeaderboardScore += GetParam().points;
    LeaderboardManager::Instance()->ComputeScore();
    engine::FindComponent<LeaderboardPopup>()->Show(true, true);
    // At 3, each frame covers three times the game time, so the rows move in larger jumps.
    engine::Time::SetScale(GetParam().slowness);

    const auto window = engine::FindObject("Ranking/Card/Window");
    const auto rowOf = [](const TileDisplayer& tile) { return tile.Object().Find("Row"); };
    int frames = 0;
    // Adds one per visible rival row, not per frame: four rows in one check add 4.
    int shownFrames = 0;
    const auto check = [&] {
        const Rect frame = WorldRectOf(*window);
        std::vector<std::pair<Rect, int>> shown;  // With the rank.
        for (const auto& tile : list.Rivals()) {
            const auto row = rowOf(*tile);
            if (tile->IsActive() && row->ActiveInHierarchy() && Opacity(*row) > 0.5f)
                shown.emplace_back(WorldRectOf(*row), tile->RankPosition());
        }
        const Rect player = WorldRectOf(*rowOf(list.PlayerTile()));
        for (const auto& [row, rank] : shown) {
            const float height = row.size.y;
            if (SharedHeight(row, frame) == 0) continue;  // Masked away altogether.
            EXPECT_LE(height - SharedHeight(row, frame), SLIVER * height) << "#" << rank << " is cut";
            EXPECT_LE(SharedHeight(row, player), SLIVER * height) << "#" << rank << " is under the player";
            for (const auto& [other, otherRank] : shown) {
                // Takes each pair once, from the row with the larger rank number, and skips the
                // row itself. Two rows of equal rank are not compared.
                if (otherRank >= rank) continue;
                EXPECT_LE(SharedHeight(row, other), SLIVER * height) << "#" << rank << " meets #" << otherRank;
            }
            ++shownFrames;
        }
        ++frames;
    };
    // The check sits inside the condition, so it runs each time RunUntil asks whether the climb is
    // over.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            check();
            return Screens::Shows("CloseRanking") && !list.IsClimbing();
        },
        40));
    // The scale belongs to the whole engine, so it is put back before the settling time is
    // counted.
    engine::Time::SetScale(1);
    game.Run(1.2f);
    check();
    // Needs more than one visible row per check on average, or the limits above could pass with
    // hardly anything to measure.
    EXPECT_GT(shownFrames, frames);

    // Settled, every row in the window shows in full.
    int inWindow = 0;
    for (const auto& tile : list.Rivals()) {
        const Rect row = WorldRectOf(*rowOf(*tile));
        // A row that is partly outside the window is skipped, so only whole ones add to the seven
        // expected.
        if (!tile->IsActive() || SharedHeight(row, WorldRectOf(*window)) < row.size.y) continue;
        EXPECT_EQ(Opacity(*rowOf(*tile)), 1) << tile->RankPosition();
        ++inWindow;
    }
    EXPECT_EQ(inWindow, 7);
}

INSTANTIATE_TEST_SUITE_P(Ranking, ClimbingRows,
                         testing::Values(Climb{20, 1}, Climb{400, 1}, Climb{40, 3}, Climb{3000, 1}),
                         [](const auto& test) {
                             // Gives names such as 20_points_1x. A fractional slowness would put a
                             // dot in the name, which googletest does not accept.
                             return fmt::format("{}_points_{}x", test.param.points, test.param.slowness);
                         });

// Each coin that lands punches the number, which stays inside its pill and clear of its icon all the same.
TEST(Counters, TheCountingNumberStaysInItsPill) {
    // Covers one to five digits. The first grows from 0 to 999, the last from 99000 to 99999.
    for (const int balance : {0, 1250, 15'000, 99'000}) {
        SCOPED_TRACE(balance);
        Screens game;
        Coins::SetCoins(balance);
        game.Run(0.5f);
        const auto pill = engine::FindObject("CoinCounter");
        const auto icon = engine::FindObject("CoinCounter/Icon");
        const auto label = engine::FindObject("CoinCounter/Label")->GetComponent<engine::Label>();
        CurrenciesManager::Instance()->CoinManager().InstantiateCurrency(999, CoinManager::SpawnCoinType::Huge, true);
        float largest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            game.Step();
            const Rect text = label->TextRect();
            // The text's rectangle is in the label's own space. Transforming its edges brings in
            // the punch's scale, which the rectangle alone would miss.
            const engine::Vec3 left = label->Object().TransformPoint({text.min.x, text.Center().y, 0});
            const engine::Vec3 right = label->Object().TransformPoint({text.Max().x, text.Center().y, 0});
            EXPECT_GE(left.x, WorldRectOf(*icon).Max().x) << label->Text();
            // Leaves an eighth of the pill's height free at its right end: 10 for a pill 80 high.
            EXPECT_LE(right.x, WorldRectOf(*pill).Max().x - WorldRectOf(*pill).size.y / 8) << label->Text();
            EXPECT_NEAR(left.y, WorldRectOf(*pill).Center().y, 1);
            largest = std::max(largest, label->Object().LocalScale().x);
        }
        EXPECT_EQ(game.Saved().coins, balance + 999);
        // Proves that the punch happened, so the limits above were tried on enlarged text.
        EXPECT_GT(largest, 1.3f);
    }
}

}  // namespace

}  // namespace screens
