/*
 * Gathers the services of a desktop machine into one host. Its fields are initialized in the order
 * written, so the window has opened its graphics context before the renderer is made. Without a
 * folder to save in the game runs on memory, and without sound the audio stays empty, but a window
 * that cannot open ends it with an exception.
 */
#include "platform/sdl/DesktopHost.h"

#include <ctime>
#include <random>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/host/Clock.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/files/DiskStorage.h"
#include "platform/gles/GlesDevice.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/openal/OpenAlDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

// Holds memory that SDL allocated, which has to go back through SDL_free rather than delete.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

class SystemClock final : public engine::Clock {
public:
    double Tick() override {
        const auto now = std::chrono::steady_clock::now();
        // The exchange stores the new time and yields the previous one. On the first call there is
        // none, so `now` stands in and the result is 0. The steady clock does not jump when the
        // system time is set.
        return std::chrono::duration<double>(now - std::exchange(m_Last, now).value_or(now)).count();
    }

    engine::UtcTime UtcNow() const override {
        return std::chrono::floor<engine::Ticks>(std::chrono::system_clock::now());
    }

    std::chrono::seconds UtcOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // The offset includes daylight saving and is positive east of Greenwich: 7200 for two
        // hours ahead.
        localtime_r(&now, &local);
        return std::chrono::seconds(local.tm_gmtoff);
    }

private:
    std::optional<std::chrono::steady_clock::time_point> m_Last;
};

std::shared_ptr<engine::Storage> UserFolder() {
    const SdlOwned<char> path(SDL_GetPrefPath("", "ringstride"), &SDL_free);
    if (path) return OpenDataFolder(path.get());
    engine::log::Error("There is no folder to save in, so progress will not be kept: {}", SDL_GetError());
    return std::make_shared<MemoryStorage>();
}

std::string PreferredLanguage() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
    // Takes the first preference alone and drops its country, so Brazilian Portuguese gives "pt".
    return locales && locales->language ? locales->language : "en";
}

}  // namespace

engine::Host MakeDesktopHost(const std::string& title) {
    return {.clock = std::make_shared<SystemClock>(),
            .window = std::make_shared<SdlWindow>(title),
            .renderer = MakeGlesDevice(true),
            .audio = MakeOpenAlDevice(),
            .content = MakeShippedContent(),
            .data = UserFolder(),
            .network = MakeCurlNetwork(),
            .seed = std::random_device{}(),
            .language = PreferredLanguage(),
            .isDevelopmentBuild = IsDevelopmentBuild()};
}

bool IsDevelopmentBuild() {
    return RINGSTRIDE_DEVELOPMENT;
}

}  // namespace platform
