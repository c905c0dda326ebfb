/*
 * Runs the two halves of the gallery's loop: a list of buttons that yields a name, and a scene
 * that can be left with Tab. Both block in the application's Run, and their results are read once
 * a quit has been requested.
 */
#include "gallery/Picker.h"

#include "common/RegisterShipped.h"
#include "engine/content/Content.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace {

struct TabWatcher final : engine::Component {
    void Update() override {
        if (!engine::Input::KeyDown(engine::Key::Tab)) return;
        wasPressed = true;
        engine::App().RequestQuit();
    }

    bool wasPressed = false;
};

}  // namespace

std::optional<std::string> PickScene(engine::Host host, const std::vector<std::string>& names) {
    std::optional<std::string> chosen;
    host.preferencesFile = "gallery.json";
    engine::Application application(std::move(host), RegisterShipped);
    engine::Scenes::LoadNow("gallery/picker/scene");

    const auto list = engine::FindObject("Scenes/Content");
    for (const std::string& name : names) {
        auto& row = engine::Instantiate(engine::LoadTemplate("gallery/picker/button"), {.parent = list});
        row.GetComponentInChildren<engine::Label>()->SetText(name);
        // The handler keeps references, one of them to an element of the caller's list, so the
        // list, the result and the application must all last until Run returns.
        row.GetComponent<engine::Button>()->onClick.Subscribe(row, [&] {
            chosen = name;
            application.RequestQuit();
        });
    }
    application.Run();
    return chosen;
}

bool RunUntilTab(engine::Application& application) {
    const engine::Ref watcher(engine::CreateObject("TabWatcher").AddComponent<TabWatcher>());
    application.Run();
    // A watcher destroyed during the run counts as not pressed, the same as a closed window.
    return watcher && watcher->wasPressed;
}
