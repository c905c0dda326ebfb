/*
 * Times loading and saving a preferences file of 100,000 keys on the real disk. Each benchmark
 * first builds its own CrowdedFolder, which writes the file, and then opens that file through the
 * folder's storage. The folder is declared before the preferences that use it, so it is destroyed,
 * and its files removed, after them.
 */
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/storage/Preferences.h"
#include "platform/files/DiskStorage.h"

namespace {

namespace fs = std::filesystem;

constexpr int KEY_COUNT = 100'000;

/// A preferences file of that many keys, of each kind, on disk; removed with the benchmark.
class CrowdedFolder {
public:
    // The process id keeps two runs at the same time out of each other's folder.
    CrowdedFolder() : m_Path(fs::temp_directory_path() / fmt::format("ringstride-bench-{}", getpid())) {
        storage = platform::MakeDiskStorage(m_Path);
        engine::Preferences preferences;
        preferences.Open(storage, FILE);
        for (int i = 0; i < KEY_COUNT; ++i) {
            const std::string key = fmt::format("key{:06}", i);
            if (i % 3 == 0) preferences.SetInt(key, i);
            if (i % 3 == 1) preferences.SetFloat(key, static_cast<float>(i) / 7);
            if (i % 3 == 2) preferences.SetString(key, "value");
        }
        preferences.Flush();
    }
    // A copy's destructor would delete the folder while the original still uses it.
    CrowdedFolder(const CrowdedFolder&) = delete;
    CrowdedFolder& operator=(const CrowdedFolder&) = delete;
    ~CrowdedFolder() { fs::remove_all(m_Path); }

    static constexpr const char* FILE = "prefs.json";
    std::shared_ptr<engine::Storage> storage;

private:
    fs::path m_Path;
};

void LoadPreferencesOf100000Keys(benchmark::State& state) {
    const CrowdedFolder folder;
    state.counters["bytes"] = static_cast<double>(folder.storage->Read(CrowdedFolder::FILE)->size());
    for (auto _ : state) {
        engine::Preferences preferences;
        preferences.Open(folder.storage, CrowdedFolder::FILE);
        // The last key written: 99999 is divisible by 3, so it holds an int.
        benchmark::DoNotOptimize(preferences.Has("key099999"));
    }
}
BENCHMARK(LoadPreferencesOf100000Keys)->Unit(benchmark::kMillisecond);

void SavePreferencesOf100000Keys(benchmark::State& state) {
    const CrowdedFolder folder;
    engine::Preferences preferences;
    preferences.Open(folder.storage, CrowdedFolder::FILE);
    int round = 0;
    for (auto _ : state) {
        // A new value each round, so that every Flush has a change to save.
        preferences.SetInt("round", ++round);
        preferences.Flush();
    }
}
BENCHMARK(SavePreferencesOf100000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
