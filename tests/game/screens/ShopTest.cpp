#include "game/screens/Screens.h"
#include "meta/currency/Currency.h"
#include "meta/shop/SkinSelector.h"
#include "run/character/CharacterModel.h"
#include "run/pet/PetModel.h"
#include "run/skins/InGameCharacterSkin.h"
#include "run/skins/PetSkin.h"

namespace screens {
namespace {

/// The names of what the runner wears on its head and its back.
std::vector<std::string> Worn() {
    const CharacterSkin& skin = CharacterModel::Instance()->InGameCharacterSkin();
    std::vector<std::string> names;
    for (const auto& root : {skin.m_HelmetRoot, skin.m_BagRoot}) {
        for (const auto* part : root->Children()) names.push_back(std::string(part->Name()));
    }
    return names;
}

std::vector<std::string> PartsOf(int skin) {
    const CharacterSkinAsset& asset = *Library::Instance()->m_CharacterSkins.at(skin);
    std::vector<std::string> names;
    for (const auto& part : {asset.m_Helmet, asset.m_Bag}) {
        if (part) names.push_back(std::string(part->Object().Name()));
    }
    return names;
}

int Price(SkinType type, int owned) {
    return Library::Instance()->GetSkinPrice(type, owned);
}

void Buy(Screens& game) {
    game.DoubleClick("UnlockButton");
    game.Run(3);
}

TEST(Shop, ABodySkinIsBoughtOnceWornAndKept) {
    platform::HeadlessOptions device;
    int bought = 0;
    {
        Screens game;
        device.data = game.Device().data;
        const int price = Price(SkinType::Character, 1);
        Coins::SetCoins(price - 1);
        game.Click("ShopButton");
        EXPECT_EQ(support::TextOf("ForSale/Price"), CoinsText(price));
        Buy(game);
        EXPECT_EQ(game.Saved().coins, price - 1);
        EXPECT_FALSE(game.Shows("UnlockDot/Dot"));

        Coins::SetCoins(2 * price);
        EXPECT_TRUE(game.Shows("UnlockDot/Dot"));
        Buy(game);
        bought = game.Saved().CurrentSkinCharacterID;
        EXPECT_NE(bought, 0);
        EXPECT_EQ(game.Saved().coins, price);
        EXPECT_EQ(std::ranges::count(game.Saved().CharacterSkinsUnlocked, true), 2);
        EXPECT_EQ(game.Reported(fmt::format("Design skin:000{}", bought)), 1);
        game.Step();
        EXPECT_EQ(Worn(), PartsOf(bought));
        EXPECT_NE(Worn(), PartsOf(0));

        // A locked cell is only tried on.
        game.Click(bought == 1 ? "Cell 2" : "Cell 1");
        game.Click("CloseShop");
        ASSERT_TRUE(game.Reaches(State::MENU));
        game.Click("ShopButton");
        EXPECT_EQ(game.Reported("Progression Complete shop_first_access"), 1);
    }
    Screens game({}, std::nullopt, device);
    game.Click("ShopButton");
    EXPECT_TRUE(game.Shows(fmt::format("Cell {}/Selected", bought)));
    game.Click("Cells/Cell");
    EXPECT_EQ(game.Saved().CurrentSkinCharacterID, 0);
}

TEST(Shop, APetIsBoughtAndRunsAlong) {
    Screens game({{"pet", true}});
    Coins::SetCoins(Price(SkinType::Pet, 0));
    game.Click("ShopButton");
    game.Click("PetTab");
    Buy(game);
    EXPECT_EQ(game.Saved().coins, 0);
    EXPECT_TRUE(game.Saved().PetSkinsUnlocked.at(game.Saved().CurrentSkinPetID));

    game.Click("CloseShop");
    game.StartRun();
    const auto pet = PetModel::Instance()->InGamePetSkin().PetObject();
    EXPECT_TRUE(pet->ActiveInHierarchy());
    EXPECT_GT(pet->Position().z, 10);
}

TEST(Shop, SellsNoRingsAndWithoutItsSwitchNoPets) {
    Screens game({{"pet", false}});
    game.Click("ShopButton");
    EXPECT_FALSE(game.Shows("PetTab"));
    game.Click("RingTab");
    EXPECT_FALSE(game.Shows("UnlockButton"));
    game.Click("BodyTab");
    EXPECT_TRUE(game.Shows("UnlockButton"));
}

TEST(Shop, TheLastSkinNeedsNoRouletteAndSellsOut) {
    Screens game;
    game.Click("ShopButton");
    GameManager::SetBodySkinUnlock(5);
    Coins::SetCoins(100'000);
    game.DoubleClick("UnlockButton");
    EXPECT_EQ(game.Saved().CurrentSkinCharacterID, 5);
    EXPECT_EQ(game.Saved().coins, 100'000 - Price(SkinType::Character, 5));
    EXPECT_TRUE(game.Shows("SoldOut"));
}

TEST(Shop, APlaceholderFillsInForAMissingSkinAndIsNeverSold) {
    Screens game;
    Library::Instance()->m_CharacterSkins.resize(2);
    Coins::SetCoins(50000);
    game.Click("ShopButton");
    game.Click("UnlockButton");
    game.Click("UnlockButton");
    game.Run(4);
    EXPECT_THAT(game.Saved().CharacterSkinsUnlocked, testing::ElementsAre(true, true, false, false, false, false));
    EXPECT_EQ(game.Saved().coins, 50000 - Library::Instance()->GetSkinPrice(SkinType::Character, 1));
    EXPECT_TRUE(game.Shows("SoldOut"));
}

TEST(Shop, ARouletteCutShortStillGrantsItsSkin) {
    platform::HeadlessOptions device;
    {
        Screens game;
        device.data = game.Device().data;
        Coins::SetCoins(100'000);
        game.Click("ShopButton");
        game.Click("UnlockButton");
        game.Run(1);
        engine::FindObject("Shop")->SetActive(false);
        EXPECT_EQ(std::ranges::count(game.Saved().CharacterSkinsUnlocked, true), 2);

        engine::FindObject("Shop", engine::Search::IncludeInactive)->SetActive(true);
        game.Click("UnlockButton");
    }
    Screens game({}, std::nullopt, device);
    EXPECT_EQ(std::ranges::count(game.Saved().CharacterSkinsUnlocked, true), 3);
}

TEST(Shop, OnlyAWholeVideoPaysAndOnlyOnce) {
    Screens game;
    game.Click("ShopButton");
    game.Click("CoinsVideoButton");
    game.AbandonVideo();
    game.DoubleClick("CoinsVideoButton");
    game.WatchVideo();
    game.Click("CloseShop");
    game.Run(2);
    EXPECT_EQ(game.Saved().coins, Library::Instance()->m_ShopCoinsRewarded);
}

}  // namespace

}  // namespace screens
