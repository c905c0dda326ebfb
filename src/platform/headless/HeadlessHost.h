#pragma once

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/headless/ScriptedWindow.h"

namespace platform {

struct HeadlessOptions {
    engine::Vec2i screenSize{1080, 1920};
    std::string language = "en";
    std::uint64_t seed = 1;
    bool isDevelopmentBuild = false;
    bool draws = false;                          ///< On a real off-screen context. Otherwise draws are only counted.
    std::shared_ptr<engine::Storage> data;       ///< By default a fresh one in memory.
    std::shared_ptr<engine::AudioDevice> audio;  ///< By default none.
    std::map<std::string, std::string> files;    ///< Laid over content/, by name with ending.
};

/// A host with no display, sound card or clock of its own, for tests and for the game played by a script.
struct HeadlessHost {
    explicit HeadlessHost(HeadlessOptions options = {});

    /// Waits for the off-screen context, where the host draws, and throws what opening it threw. The first draw waits
    /// anyway; a test calls this so that, without GL, it fails before it starts rather than on the way.
    void OpenContext() const;

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<ScriptedWindow> window;
    std::shared_ptr<MemoryStorage> content;
    std::shared_ptr<engine::Storage> data;
    engine::Host host;  ///< All of the above, for the `Application`.
};

}  // namespace platform
