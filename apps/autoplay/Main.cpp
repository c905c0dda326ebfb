/*
 * Plays attempts without a window and prints one JSON line for each. The whole command line is
 * taken and checked first; then a headless device, an application on that device and a session
 * inside the application are built, in that order, since each rests on the one before. The session
 * boots once and plays its attempts in the same application, so the game is not reset between
 * them. When pictures are wanted, a callback after each frame saves them.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "common/Arguments.h"
#include "common/RegisterShipped.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "platform/files/DiskStorage.h"
#include "platform/headless/Screenshot.h"
#include "player/Session.h"
#include "run/flow/StateManager.h"

namespace {

using Brackenmill::GameTemplate::StateManager;

constexpr std::string_view USAGE =
    R"(usage: autoplay [--level N] [--levels K] [--player good|careless|idle|monkey] [--seed S]
                [--fps 60] [--ragged] [--trouble no_ads|failing_ads|offline]
                [--shots DIR] [--size 540x960] [--language en] [--memory] [--data DIR]
Plays K attempts from level N on a fresh install, and prints a line of JSON for each.
With --memory, each line also tells the memory that the process holds after the attempt.
With --data, the preferences are DIR/prefs.json on disk, read at the start and written as the game writes them;
without --level, the play goes on from the level stored there.
)";

/// What the process holds in memory now, in megabytes; 0 where the system does not say.
double ResidentMegabytes() {
    // The first two numbers are the total and the resident size in pages, hence the conversion:
    // 25600 resident pages of 4096 bytes give 100 megabytes.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Saves a picture each second, and at each change of state.
class Photographer {
public:
    explicit Photographer(std::filesystem::path folder) : m_Folder(std::move(folder)) {
        std::filesystem::create_directories(m_Folder);
    }

    void operator()() {
        const auto states = StateManager::Instance();
        const std::string state = states ? engine::EnumName(states->GetState()) : "LOADING";
        // The first call saves a picture, because the stored state is still empty. After that an
        // unchanged state waits out the second, while a new one is saved at once.
        if (state == m_LastState && engine::Time::Real() < m_NextShot) return;
        m_LastState = state;
        m_NextShot = engine::Time::Real() + 1;
        platform::SaveScreenshot(m_Folder / fmt::format("{:04}-{}.png", m_Count++, state));
    }

private:
    std::filesystem::path m_Folder;
    std::string m_LastState;
    float m_NextShot = 0;
    int m_Count = 0;
};

}  // namespace

int main(int count, char** words) try {
    Arguments arguments(count, words);
    // Without it, the stored level: the first on a fresh install.
    const int level = arguments.TakeNumber("--level", 0, 1);
    const int attempts = arguments.TakeNumber("--levels", 1, 1);
    const auto style = engine::ParseEnum<player::Style>(arguments.TakeText("--player").value_or("good"));
    const auto trouble = engine::ParseEnum<player::Trouble>(arguments.TakeText("--trouble").value_or("none"));
    const auto seed = arguments.TakeNumber<std::uint64_t>("--seed", 1, 0);
    const bool ragged = arguments.TakeFlag("--ragged");
    // The rate is at least 3, so a step is at most a third of a second; 60 gives about 0.0167.
    const double frameTime = 1 / arguments.TakeNumber("--fps", 60.0, 3.0);
    const auto shots = arguments.TakeText("--shots");
    const bool memory = arguments.TakeFlag("--memory");
    const auto data = arguments.TakeText("--data");
    platform::HeadlessOptions options{.screenSize = arguments.TakeSize("--size", {540, 960}),
                                      .language = arguments.TakeText("--language").value_or("en"),
                                      .seed = seed,
                                      .draws = shots.has_value()};
    arguments.RequireNoMore();
    if (!style) throw Arguments::UsageError("there is no such player");
    if (!trouble) throw Arguments::UsageError("there is no such trouble");
    if (data) options.data = platform::OpenDataFolder(*data);

    platform::HeadlessHost device(std::move(options));
    device.clock->frameTime = frameTime;
    if (ragged) device.clock->jitter = engine::RandomGenerator(seed);
    {
        // The block destroys the session and then the application before the errors are counted
        // below, so errors logged while closing count too.
        engine::Application application(device.host, RegisterShipped);
        player::Cause(*trouble);
        player::Session session(device, *style, seed);
        // With pictures the counting is off, so the draw-call and triangle figures in the JSON
        // stay 0.
        session.countsDraws = !shots;
        if (shots) session.afterEachFrame = Photographer(*shots);

        // The least level that can be typed is 1, so 0 means that the option was left out.
        session.Boot(level > 0 ? std::optional(level) : std::nullopt);
        for (int i = 0; i < attempts; ++i) {
            std::string line = session.Play().ToJson();
            // The text goes in just before the closing brace, which keeps the line a single JSON
            // object.
            if (memory) line.insert(line.size() - 1, fmt::format(R"(, "resident_mb": {:.1f})", ResidentMegabytes()));
            fmt::print("{}\n", line);
            std::fflush(stdout);
        }
    }
    return engine::log::ErrorCount() == 0 ? 0 : 1;
} catch (const Arguments::UsageError& error) {
    // This handler must come before the one for std::exception, a base of UsageError, which would
    // otherwise take the error and return 1 without the usage text.
    fmt::print(stderr, "autoplay: {}\n{}", error.what(), USAGE);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "autoplay: {}\n", error.what());
    return 1;
}
