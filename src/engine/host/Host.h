#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioDevice;
class Clock;
class Network;
class RenderDevice;
class Storage;
class Window;

/// Everything that an `Application` takes from the world outside it.
struct Host {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Window> window;
    std::shared_ptr<RenderDevice> renderer;
    std::shared_ptr<AudioDevice> audio;  ///< Empty for silence.
    std::shared_ptr<Storage> content;
    std::shared_ptr<Storage> data;  ///< The user's own folder.
    std::shared_ptr<Network> network;

    std::uint64_t seed = 0;       ///< Of `Random()`.
    std::string language = "en";  ///< The system's, as a two-letter code.
    std::string preferencesFile = "prefs.json";
    bool isDevelopmentBuild = false;
};

}  // namespace engine
