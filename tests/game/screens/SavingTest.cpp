// A window can keep its focus for many levels: each level's end, each way out of the shop and the chest room, and each
// coin earned or spent between levels writes the record to the data folder at once.
#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "game/screens/Screens.h"
#include "platform/files/DiskStorage.h"
#include "run/elements/Key.h"
#include "run/level/LevelManager.h"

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

int CoinsOnDisk(Screens& game) {
    const std::string record = OnDisk(game);
    const auto start = record.find("<coins>");
    return start == record.npos ? -1 : std::stoi(record.substr(start + 7));
}

void EnterTheChestRoom(Screens& game) {
    for (int i = 0; i < 3; ++i) Key::OnRecoverKey.Raise({0, 1, 10});
    game.Win();
    game.Click("CollectButton");
    ASSERT_TRUE(game.Reaches(State::CHEST_ROOM));
}

void OpenTheShopWithCoins(Screens& game) {
    Coins::SetCoins(100'000);
    GameManager::Instance()->SaveNow();
    game.Click("ShopButton");
}

const Moment COIN_MOMENTS[] = {
    {"Collect", [](Screens& game) { game.Win(); }, [](Screens& game) { game.Click("CollectButton"); }},
    {"WinScreenVideo", [](Screens& game) { game.Win(); },
     [](Screens& game) {
         game.Click("MultiplyButton");
         game.WatchVideo();
     }},
    {"ChestRoom", EnterTheChestRoom, [](Screens& game) { game.DoubleClick("Chest/Closed"); }},
    {"ShopVideo", OpenTheShopWithCoins,
     [](Screens& game) {
         game.Click("CoinsVideoButton");
         game.WatchVideo();
     }},
    {"Purchase", OpenTheShopWithCoins,
     [](Screens& game) {
         game.Click("UnlockButton");
         game.Run(4);  // The roulette picks the skin that the coins bought.
     }},
};

class CoinsWrittenAtOnce : public ::testing::TestWithParam<Moment> {};

/// As soon as they are sent to the counter, and not as they land, or at the end of the next level.
TEST_P(CoinsWrittenAtOnce, AllThatWillLandReachTheDataFolder) {
    Screens game;
    GetParam().reach(game);
    const int before = game.Saved().coins;
    ASSERT_EQ(CoinsOnDisk(game), before);

    GetParam().pass(game);
    const int onDisk = CoinsOnDisk(game);
    game.Run(3);
    EXPECT_NE(game.Saved().coins, before);
    EXPECT_EQ(onDisk, game.Saved().coins);
}

INSTANTIATE_TEST_SUITE_P(Saving, CoinsWrittenAtOnce, ::testing::ValuesIn(COIN_MOMENTS),
                         [](const auto& test) { return test.param.name; });

/// Runs the game on in a copy of this process, and kills that with SIGKILL once it has drawn a frame.
void KillAFrameLater(Screens& game) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        for (;;) {
            game.Step();
            if (write(ends[1], "f", 1) < 0) _exit(1);
        }
    }
    close(ends[1]);
    char frame = 0;
    EXPECT_EQ(read(ends[0], &frame, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ends[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself: " << status;
}

TEST(Saving, AGameKilledJustAfterCollectHasTheCollectedCoinsWhenItStartsAgain) {
    namespace fs = std::filesystem;
    const fs::path folder = ::testing::TempDir() + fmt::format("ringstride-collect-{}", getpid());
    fs::remove_all(folder);
    int expected = 0;
    int level = 0;
    {
        Screens game({}, Screens::PLAIN_LEVEL, {.data = platform::MakeDiskStorage(folder / "live")});
        game.Win();
        const int score = LevelManager::Instance()->GetTotalGemCollected();
        ASSERT_GT(score, 0);
        expected = game.Saved().coins + score;
        level = game.Saved().level;
        game.Click("CollectButton");
        // Still in the air, most of them.
        ASSERT_LT(game.Saved().coins, expected);
        KillAFrameLater(game);
        // This copy of the game quits cleanly, and saves as it does.
        fs::copy(folder / "live", folder / "left");
    }
    Screens again({}, std::nullopt, {.data = platform::MakeDiskStorage(folder / "left")});
    EXPECT_EQ(again.Saved().coins, expected);
    EXPECT_EQ(again.Saved().level, level);
    EXPECT_FALSE(engine::Prefs().Has("SAVE_DAMAGED"));
    if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
}  // namespace screens
