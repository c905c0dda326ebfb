#include "common/RegisterShipped.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/currency/CoinAnimation_Spread.h"
#include "meta/currency/CoinManager.h"
#include "meta/leaderboard/LeaderboardPlayer.h"
#include "core/save/Save.h"
#include "run/flow/Data.h"
#include "support/TestApp.h"

namespace {

using namespace sablewing::QXJ;

TEST(CoinManager, BurstsGrowWithTheObjective) {
    const std::pair<int, std::string> countAndSizes[] = {{1, "H"}, {4, "SMBH"}, {7, "SMMBBHH"}};
    for (const auto& [count, expected] : countAndSizes) {
        std::string sizes;
        for (int i = 0; i < count; ++i) sizes += engine::EnumName(CoinManager::GetSpawnCoinTypeWithObjectiveIndex(i, count))[0];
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
{})", components));
        app.Step();
        return counter;
    }

    support::TestApp app{RegisterShipped};
    Data& data = Brackenmill::SaveSystem::Save::Load<Data>();
};

TEST_F(WithRecord, ABurstSizeWithoutSpritesPaysAtOnce) {
    const auto& counter = SpawnCounter("CoinManager: {m_SpriteBurstSpawner: ., m_CountingMoney: ., m_SpawnPosition: .}");
    counter.GetComponent<CoinManager>()->EarnCoins(70, CoinManager::SpawnCoinType::Big);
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
    app.Run(0.9f);
    EXPECT_EQ(counter.GetComponent<engine::Label>()->Text(), "0");
    app.Run(1);
    EXPECT_EQ(counter.GetComponent<engine::Label>()->Text(), "30");
    EXPECT_EQ(data.coins, 30);
}

TEST_F(WithRecord, AbsenceCostsMoreNearTheTop) {
    const auto player = app.Spawn("LeaderboardPlayer:").GetComponent<LeaderboardPlayer>();
    for (const auto& [before, after] : {std::pair{5000, 5150}, {900, 1351}}) {
        player->SetRank(before);
        player->SetLastRankUpSession(301);
        player->OnConnectLoseRank();
        EXPECT_EQ(data.m_LeaderboardRank, after);
        EXPECT_EQ(data.m_LastSessionRankUp, 0);
    }
}

TEST(ChangePrefixSize, TagsTheFirstCharacterWhateverItsLength) {
    support::TestApp app(RegisterShipped);
    for (const auto& [text, expected] : {std::pair{"Élan", "<size=60>É</size>lan"}, {"", ""}}) {
        const auto& label = app.Spawn(fmt::format("Label: {{text: '{}', fontSize: 40}}\nChangePrefixSize: {{m_Text: ., m_PrefixRatio: 1.5}}", text));
        app.Step();
        EXPECT_EQ(label.GetComponent<engine::Label>()->Text(), expected);
    }
}

}  // namespace
