/*
 * Changes scene in steps, through a single slot, `pending`, that the load functions fill and
 * `Advance` empties. One call of `Advance` does one step: it reads the scene as a template, or
 * activates it, or puts a held load back. `Activate` has the world replace its roots with a copy
 * of the template, then tells the `OnLoaded` handlers.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/ContentCache.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float READ_PROGRESS = 0.9f;

SceneLoader& Loader() {
    return System<SceneLoader>();
}

}  // namespace

void SceneLoader::Advance() {
    // Taken first: a scene that cannot be read is reported once, and not in every frame.
    const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
    if (!load) return;

    if (load->progress < READ_PROGRESS) {
        LoadTemplate(load->path);
        load->progress = READ_PROGRESS;
        pending = load;
    } else if (load->allowActivation) {
        // `pending` is not written after this, so a scene that a hook or handler asks for in here
        // waits for the next call.
        Activate(load->path);
        load->progress = 1;
        load->isDone = true;
    } else {
        pending = load;
    }
}

void SceneLoader::Activate(std::string_view path) {
    const SceneObject& scene = LoadTemplate(path);
    const auto& listed = App().Settings().scenes;
    const auto entry = std::ranges::find(listed, path);
    const int index = entry == listed.end() ? -1 : static_cast<int>(entry - listed.begin());
    activeName = FileStem(path);
    World::Get().ChangeScene(scene);
    Scenes::OnLoaded.RaiseGuarded("a handler of a loaded scene", index);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
    return Loader().pending = std::make_shared<SceneLoad>(SceneLoad{App().Settings().scenes.at(index)});
}

void Scenes::Load(int index) {
    Load(App().Settings().scenes.at(index));
}

void Scenes::Load(std::string_view path) {
    // Starts at 0.9, so the next `Advance` skips the reading step and activates.
    Loader().pending = std::make_shared<SceneLoad>(SceneLoad{std::string(path), READ_PROGRESS});
}

void Scenes::LoadNow(std::string_view path) {
    Loader().Activate(path);
}

const std::string& Scenes::ActiveName() {
    return Loader().activeName;
}

}  // namespace engine
