/*
 * Pays coins through the two ways of the coin counter and compares the stored total with the
 * number on the label. The fixture spawns one object with the label, the counting text and the
 * burst spawner, and each test adds the component it tries. In both ways data.coins rises at once,
 * while the label follows after the app has run on. A test without the fixture checks how burst
 * sizes spread over a count of objectives.
 */
#include "common/RegisterShipped.h"
#include "core/save/Save.h"
#include "engine/ui/Label.h"
#include "meta/currency/CoinAnimation_Spread.h"
#include "meta/currency/CoinManager.h"
#include "run/flow/Data.h"
#include "support/TestApp.h"

namespace {

using namespace sablewing::QXJ;

TEST(CoinManager, BurstsGrowWithTheObjective) {
    const std::pair<int, std::string> countAndSizes[] = {{1, "H"}, {4, "SMBH"}, {7, "SMMBBHH"}};
    for (const auto& [count, expected] : countAndSizes) {
        // Gathers the first letter of each size's enum name: four objectives give S, M, B and H
        // for the indices 0 to 3.
        std::string sizes;
        for (int i = 0; i < count; ++i)
            sizes += engine::EnumName(CoinManager::GetSpawnCoinTypeWithObjectiveIndex(i, count))[0];
        EXPECT_EQ(sizes, expected);
    }
}

class CoinCounter : public testing::Test {
protected:
    engine::SceneObject& SpawnCounter(std::string_view components) {
        // The doubled braces come out of fmt as single ones.
        auto& counter = app.Spawn(fmt::format(R"(
Canvas:
Label:
CountingText:
SpriteBurstSpawner: {{m_PooledObject: templates/widgets/burst_coin, m_DestinationTransform: .}}
{})",
                                              components));
        app.Step();
        return counter;
    }

    support::TestApp app{RegisterShipped};
    Data& data = Brackenmill::SaveSystem::Save::Load<Data>();
};

TEST_F(CoinCounter, ABurstSizeWithoutSpritesPaysAtOnce) {
    const auto& counter =
        SpawnCounter("CoinManager: {m_SpriteBurstSpawner: ., m_CountingMoney: ., m_SpawnPosition: .}");
    counter.GetComponent<CoinManager>()->EarnCoins(70, CoinManager::SpawnCoinType::Big);
    EXPECT_EQ(data.coins, 70);
    app.Run(0.2f);
    EXPECT_EQ(counter.GetComponent<engine::Label>()->Text(), "70");
}

TEST_F(CoinCounter, TheSpreadPaysAsItStartsAndCountsLater) {
    const auto& counter = SpawnCounter("CoinAnimation_Spread: {m_CoinCountingText: ., m_CoinIconToBump: .}");
    const auto spread = counter.GetComponent<CoinAnimation_Spread>();
    spread->SetCoinText(0);
    spread->Play(30);
    spread->IncreaseCoinCount(30);
    // Both calls were given 30, yet the record holds 30 and not 60.
    EXPECT_EQ(data.coins, 30);
    app.Run(0.9f);
    EXPECT_EQ(counter.GetComponent<engine::Label>()->Text(), "0");
    // The label still reads 0 after 0.9 s and has its 30 by 1.9 s.
    app.Run(1);
    EXPECT_EQ(counter.GetComponent<engine::Label>()->Text(), "30");
    EXPECT_EQ(data.coins, 30);
}

}  // namespace
