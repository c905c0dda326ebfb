#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "core/save/Save.h"
#include "engine/math/Random.h"
#include "platform/files/DiskStorage.h"
#include "support/Game.h"

namespace {

namespace fs = std::filesystem;
using sablewing::QXJ::Data;
using support::Game;

constexpr int ROUNDS = 5;
constexpr int KILLS = 40;  ///< In each round.
/// Every restart reads the record; one in this many goes on to the menu.
constexpr int KILLS_PER_FULL_BOOT = 20;

/// Plays on, and saves as a player's game does: on losing and regaining focus. Each save has the next number, in the
/// record's first count and its last, and is reported once it is written. Ends when nobody listens any more.
[[noreturn]] void KeepSaving(Game& game, int number, int report) noexcept {
    for (bool focused = false;; focused = !focused, ++number) {
        Game::Saved().coins = Game::Saved().m_AdsInterSeenCount = number;
        game.SetFocus(focused);
        if (write(report, &number, sizeof(number)) < 0) _exit(1);
    }
}

/// Lets a copy of the running game save, and kills it after its first save, by that share of the time that this took.
/// Gives the number of the last save that it finished.
int KillWhileSaving(Game& game, int firstNumber, float progress) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("There is no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("There is no process");
    close(ends[child == 0 ? 0 : 1]);
    if (child == 0) KeepSaving(game, firstNumber, ends[1]);

    int finished = -1;
    const auto awaitSave = [&] { return read(ends[0], &finished, sizeof(finished)) > 0; };
    const auto start = std::chrono::steady_clock::now();
    awaitSave();
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * progress);

    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself: " << status;
    while (awaitSave()) continue;
    close(ends[0]);
    return finished;
}

class KilledWhileSaving : public ::testing::TestWithParam<int> {};

TEST_P(KilledWhileSaving, TheGameStartsAgainWithTheOldSaveOrTheNew) {
    const fs::path root = ::testing::TempDir() + fmt::format("ringstride-killed-{}", getpid());
    const auto leftBy = [&](int kill) { return root / std::to_string(kill); };

    std::vector<int> lastFinished;
    {
        Game game(player::Style::good, {.data = platform::MakeDiskStorage(root / "live")});
        game.session.Boot(7);
        // --gtest_random_seed=N kills at other moments.
        engine::RandomGenerator random(GetParam() +
                                       ROUNDS * static_cast<std::uint64_t>(::testing::GTEST_FLAG(random_seed)));
        for (int kill = 0; kill < KILLS; ++kill) {
            lastFinished.push_back(KillWhileSaving(game, kill * 1'000'000, random.Range(0.0f, 1.5f)));
            // One process holds one game at a time, so the restarts have to wait.
            fs::copy(root / "live", leftBy(kill));
        }
    }

    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE(leftBy(kill));
        Game game(player::Style::good, {.data = platform::MakeDiskStorage(leftBy(kill))});
        if (kill % KILLS_PER_FULL_BOOT == 0) {
            game.session.Boot();
        } else {
            Brackenmill::SaveSystem::Save::Load<Data>();
        }
        const Data& record = Game::Saved();
        EXPECT_EQ(record.level, 6);
        EXPECT_EQ(record.m_AdsInterSeenCount, record.coins);
        EXPECT_TRUE(record.coins == lastFinished[kill] || record.coins == lastFinished[kill] + 1)
            << record.coins << " after " << lastFinished[kill];
    }
    if (!HasFailure()) fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Round, KilledWhileSaving, ::testing::Range(0, ROUNDS));

TEST(KilledWhileSavingALevel, TheGameStartsAgainAtTheNextLevel) {
    const fs::path root = ::testing::TempDir() + fmt::format("ringstride-won-{}", getpid());
    int won = -1;
    {
        Game game(player::Style::good, {.data = platform::MakeDiskStorage(root / "live")});
        game.session.Boot(7);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The window keeps its focus: nothing but the level's end can write the record.
            game.PlayUntil(Game::State::WIN);
            const int level = Game::Saved().level;
            if (write(ends[1], &level, sizeof(level)) < 0) _exit(1);
            for (;;) pause();
        }
        close(ends[1]);
        ASSERT_EQ(read(ends[0], &won, sizeof(won)), static_cast<ssize_t>(sizeof(won)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);
        // Before this game quits, and writes its own.
        fs::copy(root / "live", root / "left");
    }
    ASSERT_EQ(won, 7);
    Game game(player::Style::good, {.data = platform::MakeDiskStorage(root / "left")});
    game.session.Boot();
    EXPECT_EQ(Game::Saved().level, won);
    EXPECT_EQ(game.session.Play().level, won + 1);
    if (!HasFailure()) fs::remove_all(root);
}

}  // namespace
