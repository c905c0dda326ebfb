/*
 * Opens the desktop window, loads the first scene named in the settings and runs it; an exception
 * ends the program with exit code 1.
 */
#include <cstdio>

#include <fmt/format.h>

#include "common/RegisterShipped.h"
#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/sdl/DesktopHost.h"

int main() try {
    engine::Application application(platform::MakeDesktopHost("Ringstride"), RegisterShipped);
    engine::Scenes::LoadNow(application.Settings().scenes.at(0));
    application.Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "Ringstride cannot start: {}\n", error.what());
    return 1;
}
