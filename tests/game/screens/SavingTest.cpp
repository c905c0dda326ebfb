// A window can keep its focus for many levels: each level's end, and each way out of the shop and the chest room,
// writes the record to the data folder at once.
#include "game/screens/Screens.h"
#include "run/elements/Key.h"

namespace screens {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// The record's text as the data folder holds it now.
std::string OnDisk(Screens& game) {
    const auto text = game.Device().data->Read("prefs.json");
    return text ? engine::Json::Parse(*text).At("SAVE").AsString() : "";
}

struct Moment {
    const char* name;
    void (*reach)(Screens&);  ///< Where the game stands before the moment.
    void (*pass)(Screens&);   ///< The moment itself.
};

const Moment MOMENTS[] = {
    {"Win", [](Screens& game) { game.StartRun(); }, [](Screens&) { GameManager::Instance()->Win(); }},
    {"Loss", [](Screens& game) { game.StartRun(); }, [](Screens&) { GameManager::Instance()->Lose(); }},
    {"SkippedLevel", [](Screens& game) { game.Lose(); },
     [](Screens& game) {
         game.Click("SkipButton");
         game.WatchVideo();
     }},
    {"LeavingTheShop", [](Screens& game) { game.Click("ShopButton"); }, [](Screens& game) { game.Click("CloseShop"); }},
    {"LeavingTheChestRoom",
     [](Screens& game) {
         for (int i = 0; i < 3; ++i) Key::OnRecoverKey.Raise({0, 1, 10});
         game.Win();
         game.Click("CollectButton");
         ASSERT_TRUE(game.Reaches(State::CHEST_ROOM));
         for (const char* chest : {"Chest", "Chest 1", "Chest 2"}) game.DoubleClick(fmt::format("{}/Closed", chest));
         game.Click("KeysVideoButton");
         game.AbandonVideo();
     },
     [](Screens& game) {
         game.Click("LeaveChests");
         ASSERT_TRUE(game.Reaches(State::MENU));
     }},
};

class WrittenAtOnce : public ::testing::TestWithParam<Moment> {};

TEST_P(WrittenAtOnce, TheRecordReachesTheDataFolder) {
    Screens game;
    GetParam().reach(game);
    // A mark that nothing else in the game touches.
    game.Saved().m_AdsInterSeenCount = 4242;
    const std::string mark = "<m_AdsInterSeenCount>4242</m_AdsInterSeenCount>";
    ASSERT_THAT(OnDisk(game), Not(HasSubstr(mark)));

    GetParam().pass(game);
    EXPECT_THAT(OnDisk(game), HasSubstr(mark));
    EXPECT_THAT(OnDisk(game), HasSubstr(fmt::format("<level>{}</level>", game.Saved().level)));
}

INSTANTIATE_TEST_SUITE_P(Saving, WrittenAtOnce, ::testing::ValuesIn(MOMENTS),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace screens
