// Preferences that no play leaves behind: each is set aside whole, and the game starts fresh and saves again.
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "common/RegisterShipped.h"
#include "core/save/Save.h"
#include "engine/storage/Preferences.h"
#include "platform/files/DiskStorage.h"
#include "run/flow/DataRepair.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using Brackenmill::SaveSystem::Save;
using engine::Prefs;
using sablewing::QXJ::LoadRepairedData;
using support::TestApp;

// One way to spoil the data folder before the game starts. The folder is empty when make is
// called. The isKept test is asked twice, in the first app and again after a restart, so it must
// only look and change nothing.
struct HostileFolder {
    const char* name;
    void (*make)(const fs::path& folder);
    const char* message;                     ///< Part of what the start logs.
    bool (*isKept)(const fs::path& folder);  ///< Whether what was there is still there, aside.
};

// Asks for the type of the file without opening it. Opening a pipe that has no writer would wait
// without end.
bool IsPipe(const fs::path& path) {
    return fs::is_fifo(fs::symlink_status(path));
}

// In the first four the file as a whole is of no use and is moved aside under another name. The
// last is sound JSON with a number where the record's text belongs, so only that value is moved,
// to another key within the preferences.
const HostileFolder HOSTILE_FOLDERS[] = {
    {"EndlessDevice", [](const fs::path& folder) { fs::create_symlink("/dev/zero", folder / "prefs.json"); },
     "prefs.json: it is no plain file",
     [](const fs::path& folder) { return fs::read_symlink(folder / "prefs.json.damaged") == "/dev/zero"; }},
    {"PipeWithoutWriter", [](const fs::path& folder) { ASSERT_EQ(mkfifo((folder / "prefs.json").c_str(), 0600), 0); },
     "prefs.json: it is no plain file", [](const fs::path& folder) { return IsPipe(folder / "prefs.json.damaged"); }},
    {"HugeFile",
     [](const fs::path& folder) {
         // The filling alone is 9 << 20 = 9437184 bytes, and the key and quotes come on top, so
         // the kept file must be larger than that. The JSON is well formed, which leaves the size
         // as the only reason to refuse it.
         std::ofstream(folder / "prefs.json") << "{\"SAVE\": \"" << std::string(9 << 20, 'x') << "\"}";
     },
     "prefs.json: it is larger than",
     [](const fs::path& folder) { return fs::file_size(folder / "prefs.json.damaged") > (9u << 20); }},
    {"FolderInTheWayOfTheKeptFile",
     [](const fs::path& folder) {
         // A folder already has the name that the kept file would get. The file must then go to
         // the next name, and the folder must stay.
         fs::create_directory(folder / "prefs.json.damaged");
         std::ofstream(folder / "prefs.json") << "{\"SAVE\": ";
     },
     "It is kept as prefs.json.damaged2",
     [](const fs::path& folder) {
         std::ifstream kept(folder / "prefs.json.damaged2");
         return fs::is_directory(folder / "prefs.json.damaged") &&
                std::string(std::istreambuf_iterator<char>(kept), {}) == "{\"SAVE\": ";
     }},
    {"RecordOfAnotherKind", [](const fs::path& folder) { std::ofstream(folder / "prefs.json") << "{\"SAVE\": 5}"; },
     "is kept as \"SAVE_DAMAGED\"", [](const fs::path&) { return Prefs().GetInt("SAVE_DAMAGED") == 5; }},
};

class DamagedPreferences : public ::testing::TestWithParam<HostileFolder> {};

TEST_P(DamagedPreferences, AreKeptAsideAndTheGameStartsFreshAndSavesAgain) {
    const fs::path folder = ::testing::TempDir() + fmt::format("ringstride-hostile-{}-{}", GetParam().name, getpid());
    // A failed run leaves its folder behind, and a process number can come round again, so old
    // remains are cleared first.
    fs::remove_all(folder);
    fs::create_directories(folder);
    GetParam().make(folder);
    {
        // The block ends this app before the next one opens the folder, so the second start sees
        // only what has reached the disk.
        TestApp app(RegisterShipped, {.data = platform::OpenDataFolder(folder)});
        auto& record = LoadRepairedData();
        EXPECT_EQ(record.level, 0);
        EXPECT_TRUE(app.Logged(GetParam().message));
        EXPECT_TRUE(GetParam().isKept(folder));
        record.coins = 77;
        Save::Store(record);
        // The errors asked for above were expected. They are taken only after Logged has looked
        // for the message.
        app.TakeErrors();
    }
    TestApp again(RegisterShipped, {.data = platform::OpenDataFolder(folder)});
    EXPECT_EQ(LoadRepairedData().coins, 77);
    // Asked again, because the save in between must not have written over what was set aside.
    EXPECT_TRUE(GetParam().isKept(folder));
    // After a failure the folder stays, so that its files can be looked at.
    if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Start, DamagedPreferences, ::testing::ValuesIn(HOSTILE_FOLDERS),
                         [](const auto& test) { return test.param.name; });

TEST(DamagedDataFolder, AFileInItsPlaceIsToldOnceAndLeftAlone) {
    const fs::path file = ::testing::TempDir() + fmt::format("ringstride-file-{}", getpid());
    std::ofstream(file) << "mine";
    std::vector<std::string> errors;
    // There is no app yet when the folder is opened, so the test collects the errors with a sink
    // of its own. The old sink is put back before the local list goes out of scope.
    const engine::log::Sink oldSink = engine::log::SetSink([&](engine::log::Level level, std::string_view message) {
        if (level == engine::log::Level::Error) errors.emplace_back(message);
    });
    const auto storage = platform::OpenDataFolder(file.string() + "/");
    engine::log::SetSink(oldSink);
    // Exactly one error may have come, and it must hold both phrases.
    EXPECT_THAT(errors, ::testing::ElementsAre(::testing::AllOf(::testing::HasSubstr("There is no folder to save in"),
                                                                ::testing::HasSubstr("is no folder"))));
    {
        // Logs nothing more, however often it saves.
        TestApp app(RegisterShipped, {.data = storage});
        auto& record = LoadRepairedData();
        for (int level = 1; level < 5; ++level) {
            record.level = level;
            Save::Store(record);
            // Flushing in each round makes four separate attempts to save, so an error that came
            // with each attempt would show.
            Prefs().Flush();
        }
    }
    // The file still holds the four bytes of "mine".
    EXPECT_EQ(fs::file_size(file), 4u);
    fs::remove(file);
}

}  // namespace
