/*
 * Opens single scenes for viewing, in one of three ways: listing their names, saving a picture of
 * one without a window, or showing them on the desktop. The desktop way alternates between the
 * picker and the chosen scene, and each of the two runs in an application of its own that is gone
 * before the next starts. All ways share the rule that turns a name into a scene path.
 */
#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "common/Arguments.h"
#include "common/RegisterShipped.h"
#include "engine/base/Log.h"
#include "engine/content/ContentCache.h"
#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"
#include "gallery/Picker.h"
#include "platform/files/DiskStorage.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/Screenshot.h"
#include "platform/sdl/DesktopHost.h"

namespace {

constexpr std::string_view USAGE = R"(usage: gallery              pick a scene
       gallery --list       print the scenes' names
       gallery NAME         open one (or any scene, by its path in content/)
       gallery NAME --shot FILE.png [--seconds 2] [--size 540x960] [--language en]
)";

std::vector<std::string> SceneNames() {
    constexpr std::string_view FOLDER = "gallery/";
    constexpr std::string_view ENDING = ".yaml";
    std::vector<std::string> names;
    for (const std::string& file : platform::MakeShippedContent()->List(FOLDER)) {
        // Sub-folders hold the scenes' own templates and assets.
        if (!file.ends_with(ENDING) || file.find('/', FOLDER.size()) != file.npos) continue;
        // For "gallery/menu.yaml" the start is 8 and the length is 17 - 8 - 5 = 4, which leaves
        // "menu".
        names.push_back(file.substr(FOLDER.size(), file.size() - FOLDER.size() - ENDING.size()));
    }
    std::ranges::sort(names);
    return names;
}

std::string ScenePath(const std::string& name) {
    return name.find('/') == name.npos ? "gallery/" + name : name;
}

/// True when it was left for the picker, false when the window was closed.
bool Open(engine::Host host, const std::string& name) {
    // A demonstration must never meet the player's own save.
    host.preferencesFile = fmt::format("gallery-{}.json", engine::FileStem(name));
    // The host came by value, so the preferences file set above stays within this call and main
    // can use its own host for the next scene.
    engine::Application application(std::move(host), RegisterShipped);
    engine::Scenes::LoadNow(ScenePath(name));
    return RunUntilTab(application);
}

void Shoot(const std::string& name, const std::string& file, float seconds, platform::HeadlessOptions options) {
    // Declared before the application, so that the device outlives what runs on it.
    const platform::HeadlessHost device(std::move(options));
    engine::Application application(device.host, RegisterShipped);
    engine::Scenes::LoadNow(ScenePath(name));
    // Some scenes build their picture up over frames, so the last half second is really drawn.
    for (double left = seconds; left > 0; left -= device.clock->frameTime) {
        // With 2 seconds, about the first 1.5 run undrawn. With 0 the loop is skipped and the
        // picture is taken of the scene as loaded.
        application.SetDrawsFrames(left < 0.5);
        application.RunFrame();
    }
    platform::SaveScreenshot(file);
}

}  // namespace

int main(int count, char** words) try {
    Arguments arguments(count, words);
    const bool lists = arguments.TakeFlag("--list");
    const auto shot = arguments.TakeText("--shot");
    const float seconds = arguments.TakeNumber("--seconds", 2.0f, 0.0f);
    const platform::HeadlessOptions options{.screenSize = arguments.TakeSize("--size", {540, 960}),
                                            .language = arguments.TakeText("--language").value_or("en"),
                                            .isDevelopmentBuild = platform::IsDevelopmentBuild(),
                                            .draws = true};
    // Comes after the options, because one still in front would make this return nothing, even
    // with a name behind it.
    const auto name = arguments.TakeWord();
    arguments.RequireNoMore();
    if (shot && !name) throw Arguments::UsageError("--shot needs a scene");

    if (lists) {
        for (const std::string& scene : SceneNames()) fmt::print("{}\n", scene);
    } else if (shot) {
        Shoot(*name, *shot, seconds, options);
    } else {
        const engine::Host host = platform::MakeDesktopHost("Ringstride gallery");
        // A name from the command line skips the picker the first time. Tab in a scene makes Open
        // return true and leads back to the picker; closing the window, in either place, ends the
        // loop.
        auto chosen = name ? name : PickScene(host, SceneNames());
        while (chosen && Open(host, *chosen)) chosen = PickScene(host, SceneNames());
    }
    return engine::log::ErrorCount() == 0 ? 0 : 1;
} catch (const Arguments::UsageError& error) {
    fmt::print(stderr, "gallery: {}\n{}", error.what(), USAGE);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return 1;
}
