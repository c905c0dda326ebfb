/*
 * Runs several small components, each in a fresh headless app: the coin counter, the leaderboard
 * player, the roulette, the input pump and the enlarged first letter. The tests that need the
 * saved record share a fixture, which loads it by reference and so sees what the components write.
 * Time passes only through Step and Run, except in the roulette, whose loop hands it the frame
 * time itself.
 */
#include <algorithm>

#include "common/RegisterShipped.h"
#include "core/controls/SimpleGameControls.h"
#include "core/save/Save.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/currency/CoinAnimation_Spread.h"
#include "meta/currency/CoinManager.h"
#include "meta/leaderboard/LeaderboardPlayer.h"
#include "meta/screens/InputManager.h"
#include "meta/shop_package/Roulette.h"
#include "run/flow/Data.h"
#include "support/TestApp.h"

namespace {

using namespace sablewing::QXJ;

TEST(CoinManager, BurstsGrowWithTheObjective) {
    const std::pair<int, std::string> countAndSizes[] = {{1, "H"}, {4, "SMBH"}, {7, "SMMBBHH"}};
    // A single objective gets H at once. With seven, S comes once and the three larger sizes twice
    // each, in rising order.
    for (const auto& [count, expected] : countAndSizes) {
        std::string sizes;
        for (int i = 0; i < count; ++i)
            sizes += engine::EnumName(CoinManager::GetSpawnCoinTypeWithObjectiveIndex(i, count))[0];
        EXPECT_EQ(sizes, expected);
    }
}

class WithRecord : public testing::Test {
protected:
    engine::SceneObject& SpawnCounter(std::string_view components) {
        auto& counter = app.Spawn(fmt::format(R"(
Canvas:
Label:
CountingText:
SpriteBurstSpawner: {{m_PooledObject: templates/widgets/burst_coin, m_DestinationTransform: .}}
{})",
                                              components));
        // One frame passes before the caller gets the counter, so the tests start from components
        // that have been through a step.
        app.Step();
        return counter;
    }

    // Declared before data, because the record is loaded while the app is there.
    support::TestApp app{RegisterShipped};
    Data& data = Brackenmill::SaveSystem::Save::Load<Data>();
};

TEST_F(WithRecord, ABurstSizeWithoutSpritesPaysAtOnce) {
    const auto& counter =
        SpawnCounter("CoinManager: {m_SpriteBurstSpawner: ., m_CountingMoney: ., m_SpawnPosition: .}");
    counter.GetComponent<CoinManager>()->EarnCoins(70, CoinManager::SpawnCoinType::Big);
    // Read before any further frame, so the payment cannot depend on an animation having ended.
    EXPECT_EQ(data.coins, 70);
    app.Run(0.2f);
    EXPECT_EQ(counter.GetComponent<engine::Label>()->Text(), "70");
}

TEST_F(WithRecord, TheSpreadPaysAsItStartsAndCountsLater) {
    const auto& counter = SpawnCounter("CoinAnimation_Spread: {m_CoinCountingText: ., m_CoinIconToBump: .}");
    const auto spread = counter.GetComponent<CoinAnimation_Spread>();
    spread->SetCoinText(0);
    spread->Play(30);
    spread->IncreaseCoinCount(30);
    EXPECT_EQ(data.coins, 30);
    // 0.9 s is too early for the label and 1.9 s is enough; the record stays at 30 throughout.
    app.Run(0.9f);
    EXPECT_EQ(counter.GetComponent<engine::Label>()->Text(), "0");
    app.Run(1);
    EXPECT_EQ(counter.GetComponent<engine::Label>()->Text(), "30");
    EXPECT_EQ(data.coins, 30);
}

TEST_F(WithRecord, AbsenceCostsMoreNearTheTop) {
    const auto player = app.Spawn("LeaderboardPlayer:").GetComponent<LeaderboardPlayer>();
    // Rank 5000 falls by 150 and rank 900 by 451, both for a session value of 301.
    for (const auto& [before, after] : {std::pair{5000, 5150}, {900, 1351}}) {
        player->SetRank(before);
        player->SetLastRankUpSession(301);
        player->OnConnectLoseRank();
        EXPECT_EQ(data.m_LeaderboardRank, after);
        EXPECT_EQ(data.m_LastSessionRankUp, 0);
    }
}

TEST(Roulette, SlowsDownAndNeverStaysOnACell) {
    using Tarnwell::Shop::Roulette;
    support::TestApp app(RegisterShipped);
    const std::vector cells{0, 1, 2, 3};
    // Starts with cell 0 so that visited.back() is valid on the first call of the lambda below.
    std::vector visited{0};
    std::vector frames{0};
    // The lambda offers the cells other than the last one visited. It reads visited by reference,
    // so each place has to be stored before the next Step.
    Roulette roulette(3, 0.01f, engine::Curve::Linear(), [&] { return Roulette::OtherPlaces(cells, visited.back()); });
    for (int frame = 0; !roulette.IsOver(); ++frame) {
        // Step gives a place only on the frames where the roulette moves on; the others add
        // nothing to the lists.
        if (const auto place = roulette.Step(1 / 60.0f)) {
            visited.push_back(*place);
            frames.push_back(frame);
        }
    }
    ASSERT_GT(visited.size(), 8u);
    // The three-iterator form compares just the first four entries: the starting cell and the
    // first three moves cover all four cells without a repeat.
    EXPECT_TRUE(std::is_permutation(cells.begin(), cells.end(), visited.begin()));
    EXPECT_EQ(std::ranges::adjacent_find(visited), visited.end());
    // frames[0] is a seed and no real move, so the early gap is measured between the first and
    // second moves. The last gap must be over ten times as long.
    EXPECT_GT(frames.back() - frames[frames.size() - 2], 10 * (frames[2] - frames[1]));
}

TEST(InputManager, PumpsTheHubInASceneWithoutAGameManager) {
    using namespace Tarnwell::Controls;
    support::TestApp app(RegisterShipped);
    SimpleGameControls controls;
    ControlManager::Instance().SetExclusiveControllable(controls);
    const auto pump = app.Spawn("InputManager:").GetComponent<InputManager>();
    int presses = 0;
    SimpleGameControls::OnPress.Subscribe(pump, [&](engine::Vec2) { ++presses; });
    app.Tap({100, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(InputManager::instance, pump);
}

TEST(ChangePrefixSize, TagsTheFirstCharacterWhateverItsLength) {
    support::TestApp app(RegisterShipped);
    // The accented letter takes two bytes in UTF-8, so a tag put around one byte would split it.
    // The size is 40 * 1.5 = 60. An empty text stays empty and gets no tag.
    for (const auto& [text, expected] : {std::pair{"Élan", "<size=60>É</size>lan"}, {"", ""}}) {
        const auto& label = app.Spawn(fmt::format(
            "Label: {{text: '{}', fontSize: 40}}\nChangePrefixSize: {{m_Text: ., m_PrefixRatio: 1.5}}", text));
        app.Step();
        EXPECT_EQ(label.GetComponent<engine::Label>()->Text(), expected);
    }
}

}  // namespace
