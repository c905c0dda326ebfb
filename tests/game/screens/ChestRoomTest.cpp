/*
 * Wins a level with three keys in hand, which leads to the chest room, and checks what its nine
 * chests give and cost. The helpers build on each other: EnterWithThreeKeys must come first, Open
 * presses one chest and reads its amount, and OpenAll goes through the room, paying for the later
 * chests with videos. Chests are found by the names of their scene objects.
 */
#include <numeric>

#include "game/screens/Screens.h"
#include "meta/chests/ChestButton.h"
#include "run/elements/Key.h"

namespace screens {
namespace {

std::string Chest(int index) {
    return index == 0 ? "Chest" : fmt::format("Chest {}", index);
}

// A failed assertion here returns from this helper alone; the calling test runs on.
void EnterWithThreeKeys(Screens& game) {
    for (int i = 0; i < 3; ++i) Key::OnRecoverKey.Raise({0, 1, 10});
    game.Win();
    game.Click("CollectButton");
    ASSERT_TRUE(game.Reaches(State::CHEST_ROOM));
}

/// The coins inside; 0 for a skin.
int Open(Screens& game, int index) {
    // The second press must cost nothing: OpenAll expects three keys to last for exactly three
    // chests.
    game.DoubleClick(Chest(index) + "/Closed");
    const std::string amount = Chest(index) + "/Open/Coins/Amount";
    return engine::FindObject(amount) ? std::stoi(support::TextOf(amount)) : 0;
}

std::vector<int> OpenAll(Screens& game) {
    std::vector<int> contents;
    for (int index = 0; index < 9; ++index) {
        // The three keys are gone after chests 0 to 2, and again after 3 to 5; a watched video
        // pays for the next three.
        if (index == 3 || index == 6) {
            EXPECT_EQ(game.Saved().KeyCount, 0);
            game.DoubleClick("KeysVideoButton");
            game.WatchVideo();
        }
        contents.push_back(Open(game, index));
    }
    EXPECT_TRUE(game.Reaches(State::MENU));
    return contents;
}

TEST(ChestRoom, TheFirstGivesARingSkinInItsThirdChestAndCoinsInTheRest) {
    Screens game;
    EnterWithThreeKeys(game);
    const int before = game.Saved().coins;
    const std::vector<int> contents = OpenAll(game);

    // The third chest holds the skin, which Open reads as 0, so it adds nothing to the sum below.
    for (int i = 0; i < 9; ++i)
        EXPECT_THAT(contents[i], testing::AnyOfArray(i == 2 ? std::vector{0} : std::vector{125, 250, 500}));
    EXPECT_EQ(game.Saved().coins, std::accumulate(contents.begin(), contents.end(), before));
    EXPECT_EQ(game.Saved().KeyCount, 0);
    EXPECT_EQ(game.Saved().CurrentSkinRingID, 1);
    EXPECT_TRUE(game.Saved().RingSkinsUnlocked[1]);
    EXPECT_EQ(game.Reported("Design skin:0007"), 1);
}

TEST(ChestRoom, WithEverySkinOwnedExactlyOneChestHoldsTheBestCoins) {
    Screens game;
    GameManager::SetNeckSkinUnlock(6);
    EnterWithThreeKeys(game);
    // Read while the room is still open, since OpenAll ends in the menu.
    const int best = std::stoi(support::TextOf("BestAmount"));
    EXPECT_EQ(std::ranges::count(OpenAll(game), best), 1);
}

TEST(ChestRoom, AFirstRoomWithNoRingLeftToGivePaysTheBestCoinsInItsThirdChest) {
    Screens game;
    game.Saved().RingSkinsUnlocked = {true};
    EnterWithThreeKeys(game);
    const int best = std::stoi(support::TextOf("BestAmount"));
    const int before = game.Saved().coins;
    EXPECT_NE(Open(game, 0), best);
    EXPECT_NE(Open(game, 1), best);
    EXPECT_EQ(Open(game, 2), best);
    // Lets the coins arrive before they are compared. With six chests still closed the room stays
    // open, so the first two amounts can still be read.
    game.Run(3);
    EXPECT_EQ(game.Saved().coins - before, std::stoi(support::TextOf("Chest/Open/Coins/Amount")) +
                                               std::stoi(support::TextOf("Chest 1/Open/Coins/Amount")) + best);
}

TEST(ChestRoom, AnOpenChestSpendsNoSecondKey) {
    Screens game;
    EnterWithThreeKeys(game);
    // Calls the chest directly, past the button, so the chest itself has to ignore the second
    // call: three keys become two, not one.
    const auto chest = engine::FindObject(Chest(4))->GetComponent<ChestButton>();
    chest->OpenChest();
    chest->OpenChest();
    EXPECT_EQ(game.Saved().KeyCount, 2);
    EXPECT_FALSE(game.Shows("Keys/Key"));
    EXPECT_TRUE(game.Shows("Keys/Key 1"));
}

TEST(ChestRoom, AnAbandonedVideoGivesNoKeysAndTheNextRoomOffersTheNextSkin) {
    Screens game({}, 16);
    GameManager::SetNeckSkinUnlock(2);
    std::set<std::string> offered;
    for (int visit = 0; visit < 2; ++visit) {
        EnterWithThreeKeys(game);
        // The set folds equal names, so a size of 2 at the end means that the second visit offered
        // another skin.
        offered.insert(engine::FindObject("BestSkin")->GetComponent<engine::Image>()->GetSprite()->Name());
        // Spends all three keys, so that chest 8 could open only if the abandoned video had paid.
        for (int index = 0; index < 3; ++index) Open(game, index);
        game.Click("KeysVideoButton");
        game.AbandonVideo();
        game.Click(Chest(8) + "/Closed");
        EXPECT_TRUE(game.Shows(Chest(8) + "/Closed"));

        game.Click("LeaveChests");
        ASSERT_TRUE(game.Reaches(State::MENU));
    }
    EXPECT_EQ(offered.size(), 2u);
}

}  // namespace

}  // namespace screens
