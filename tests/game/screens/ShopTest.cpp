/*
 * Plays the shop through its buttons in a running game and checks the outcome in the save, in the
 * reported events and in what is on the screen. A test starts the game, sets the coins, opens the
 * shop and then buys, tries on or switches tabs. The helpers look up prices and skins through the
 * running game's singletons, so a game has to exist before they are called. Where a purchase has
 * to outlive the game, the device data is handed to a second game after the first is gone.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "game/screens/Screens.h"
#include "meta/currency/Currency.h"
#include "meta/preview/SkinRecorderManager.h"
#include "meta/shop/SkinSelector.h"
#include "presentation/audio/AudioManager.h"
#include "run/character/CharacterModel.h"
#include "run/flow/AudioEvents.h"
#include "run/pet/PetModel.h"
#include "run/skins/InGameCharacterSkin.h"
#include "run/skins/PetSkin.h"

namespace screens {
namespace {

/// The names of what the runner wears on its head and its back.
std::vector<std::string> Worn() {
    // Helmet parts come first and bag parts second, the same order as in PartsOf, because the
    // tests compare the two lists element by element.
    const CharacterSkin& skin = CharacterModel::Instance()->InGameCharacterSkin();
    std::vector<std::string> names;
    for (const auto& root : {skin.m_HelmetRoot, skin.m_BagRoot}) {
        for (const auto* part : root->Children()) names.push_back(std::string(part->Name()));
    }
    return names;
}

// What the asset of that skin would put on. A skin without a helmet or a bag adds no name, just as
// an empty root adds none in Worn.
std::vector<std::string> PartsOf(int skin) {
    const CharacterSkinAsset& asset = *Library::Instance()->m_CharacterSkins.at(skin);
    std::vector<std::string> names;
    for (const auto& part : {asset.m_Helmet, asset.m_Bag}) {
        if (part) names.push_back(std::string(part->Object().Name()));
    }
    return names;
}

// The price depends on how many skins of that type are already owned. A new game owns one body
// skin and no pet, so the first purchases cost Price(Character, 1) and Price(Pet, 0).
int Price(SkinType type, int owned) {
    return Library::Instance()->GetSkinPrice(type, owned);
}

// The double click checks that one purchase cannot be charged twice. The three seconds let the
// roulette run out before a test looks at the result.
void Buy(Screens& game) {
    game.DoubleClick("UnlockButton");
    game.Run(3);
}

TEST(Shop, ABodySkinIsBoughtOnceWornAndKept) {
    platform::HeadlessOptions device;
    int bought = 0;
    {
        Screens game;
        // Taken before anything is bought, yet the second game has to find the purchase in it. The
        // test therefore relies on this being the live storage and not a snapshot.
        device.data = game.Device().data;
        const int price = Price(SkinType::Character, 1);
        Coins::SetCoins(price - 1);
        game.Click("ShopButton");
        EXPECT_EQ(support::TextOf("ForSale/Price"), CoinsText(price));
        Buy(game);
        EXPECT_EQ(game.Saved().coins, price - 1);
        EXPECT_FALSE(game.Shows("UnlockDot/Dot"));

        // Enough for both presses of the double click: a second charge would leave 0 coins instead
        // of the price.
        Coins::SetCoins(2 * price);
        EXPECT_TRUE(game.Shows("UnlockDot/Dot"));
        Buy(game);
        bought = game.Saved().CurrentSkinCharacterID;
        EXPECT_NE(bought, 0);
        EXPECT_EQ(game.Saved().coins, price);
        EXPECT_EQ(std::ranges::count(game.Saved().CharacterSkinsUnlocked, true), 2);
        // The id is written after three zeros, so skin 3 is reported as skin:0003.
        EXPECT_EQ(game.Reported(fmt::format("Design skin:000{}", bought)), 1);
        game.Step();
        EXPECT_EQ(Worn(), PartsOf(bought));
        EXPECT_NE(Worn(), PartsOf(0));

        // A locked cell is only tried on.
        game.Click(bought == 1 ? "Cell 2" : "Cell 1");
        // The shop closes while a locked skin is being tried on. The second game below must still
        // show the bought one as selected, so trying on must not reach the save.
        game.Click("CloseShop");
        ASSERT_TRUE(game.Reaches(State::MENU));
        game.Click("ShopButton");
        // This is the second visit, and it must not count as a first access again.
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
    // The selected id serves as the index, so a purchase that selects no valid pet fails here as
    // well.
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
    // Seeing the button again on this tab proves that the ring tab had hidden it.
    EXPECT_TRUE(game.Shows("UnlockButton"));
}

TEST(Shop, TheLastSkinNeedsNoRouletteAndSellsOut) {
    Screens game;
    game.Click("ShopButton");
    GameManager::SetBodySkinUnlock(5);
    Coins::SetCoins(100'000);
    // No time is run after this, unlike in Buy: with a single skin left there is nothing to draw,
    // so it has to be granted at once.
    game.DoubleClick("UnlockButton");
    EXPECT_EQ(game.Saved().CurrentSkinCharacterID, 5);
    EXPECT_EQ(game.Saved().coins, 100'000 - Price(SkinType::Character, 5));
    EXPECT_TRUE(game.Shows("SoldOut"));
}

TEST(Shop, APlaceholderFillsInForAMissingSkinAndIsNeverSold) {
    Screens game;
    // Leaves assets for skins 0 and 1 alone, while the save still has six flags. The first click
    // below can sell skin 1, and the second must neither unlock a placeholder nor take coins.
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
        // One second in, the roulette is still turning. Switching the shop off must grant the skin
        // right away, which makes two with the one owned from the start.
        engine::FindObject("Shop")->SetActive(false);
        EXPECT_EQ(std::ranges::count(game.Saved().CharacterSkinsUnlocked, true), 2);

        // The shop is inactive now, and an ordinary search would not find it.
        engine::FindObject("Shop", engine::Search::IncludeInactive)->SetActive(true);
        // The game ends straight after this click, so the third skin has to reach the save while
        // everything is being torn down.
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
    // Two presses but one watched video, so the reward is due once. The abandoned video before it
    // must have paid nothing.
    game.DoubleClick("CoinsVideoButton");
    game.WatchVideo();
    game.Click("CloseShop");
    game.Run(2);
    EXPECT_EQ(game.Saved().coins, Library::Instance()->m_ShopCoinsRewarded);
}

TEST(Shop, AnUnlockTheCoinsCannotPayForOnlyClicksAndItsPriceSaysSo) {
    // First one coin short, then exactly enough. The click sounds both times, but the balance ends
    // at price - 1 with one skin in the first round and at 0 with two skins in the second.
    for (const int shortBy : {1, 0}) {
        SCOPED_TRACE(shortBy);
        Screens game;
        const int price = Price(SkinType::Character, 1);
        Coins::SetCoins(price - shortBy);
        game.Click("ShopButton");
        const engine::Color priceColour =
            engine::FindObject("UnlockButton/ForSale/Price")->GetComponent<engine::Label>()->GetColor();
        EXPECT_EQ(priceColour == engine::WHITE, shortBy == 0) << "a price out of reach wears another colour";

        game.Click("UnlockButton");
        EXPECT_TRUE(Tarnwell::Audio::AudioManager::IsPlaying(AudioEvents::ClickButton));
        game.Run(6);  // past the roulette
        EXPECT_EQ(game.Saved().coins, shortBy > 0 ? price - 1 : 0);
        EXPECT_EQ(std::ranges::count(game.Saved().CharacterSkinsUnlocked, true), shortBy > 0 ? 1 : 2);
    }
}

TEST(Shop, ASilhouetteIsCaptionedAndTheEquippedSkinIsNot) {
    Screens game({{"pet", true}});
    game.Click("ShopButton");
    EXPECT_FALSE(game.Shows("LockedCaption/Tag"));
    // In a new game this skin is still locked, while the first cell holds the one that is worn.
    game.Click("Cell 3");
    EXPECT_TRUE(game.Shows("LockedCaption/Tag"));
    game.Click("Cells/Cell");
    EXPECT_FALSE(game.Shows("LockedCaption/Tag"));
    // No pet is worn, so the first one is tried on.
    game.Click("PetTab");
    EXPECT_TRUE(game.Shows("LockedCaption/Tag"));
    game.Click("RingTab");
    EXPECT_FALSE(game.Shows("LockedCaption/Tag"));
}

/// Where the preview's camera puts that point on the screen.
engine::Vec2 OnScreen(const engine::Vec3& point) {
    const engine::Camera& camera = *SkinRecorderManager::Instance()->m_Camera;
    // Pixels of the camera's picture become a share of it, which is then laid over the rectangle
    // that shows the picture. A share of (0.5, 0.5) lands in the middle of that rectangle.
    const engine::Vec2 share = engine::Vec2(camera.WorldToScreenPoint(point)) / camera.PixelRect().size;
    const engine::Rect picture = engine::FindObject("Preview")->GetComponent<engine::RectTransform>()->WorldRect();
    return picture.min + share * picture.size;
}

TEST(Shop, EveryTabShowsItsModelWholeOnItsPodium) {
    Screens game({{"pet", true}});
    // Written before the shop opens, so that the pet tab shows a pet that is owned and worn.
    game.Saved().CurrentSkinPetID = 0;
    game.Saved().PetSkinsUnlocked.at(0) = true;
    game.Click("ShopButton");
    // The sheet covers the lower part of the screen, so a model counts as whole when it stays
    // above this edge and inside the other three sides of the screen.
    const float sheetTop =
        engine::FindObject("Sheet/Paper")->GetComponent<engine::RectTransform>()->WorldRect().Max().y;
    const engine::Vec2 screen = engine::Screen::Size();
    for (const auto& [tab, model, podium] : {std::tuple{"BodyTab", "ShopPreview/Runner", "ShopPreview/Podium"},
                                             {"RingTab", "ShopPreview/Runner", "ShopPreview/Podium"},
                                             {"PetTab", "ShopPreview/Pet", "ShopPreview/Podium 1"}}) {
        SCOPED_TRACE(tab);
        game.Click(tab);
        game.Run(0.5f);
        // The runner waves: look at it through a whole second.
        for (int frame = 0; frame < 6; ++frame, game.Run(0.2f)) {
            for (const auto* part : {model, podium}) {
                for (const auto& renderer : engine::FindObject(part)->GetComponentsInChildren<engine::Renderer>()) {
                    const engine::Bounds box = renderer->WorldBounds();
                    for (const engine::Vec3& corner : {box.Min(), box.Max()}) {
                        const engine::Vec2 point = OnScreen(corner);
                        EXPECT_GT(point.y, sheetTop) << renderer->Object().Path();
                        EXPECT_LT(point.y, screen.y) << renderer->Object().Path();
                        EXPECT_GT(point.x, 0) << renderer->Object().Path();
                        EXPECT_LT(point.x, screen.x) << renderer->Object().Path();
                    }
                }
            }
        }
    }
}

}  // namespace

}  // namespace screens
