#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

/// A scene on its way in.
struct SceneLoad {
    std::string path;
    float progress = 0;  ///< Stays at exactly 0.9 while activation is held, and is 1 when done.
    bool allowActivation = true;
    bool isDone = false;
};

/// One scene is active at a time. A change destroys every root that is not kept, at the start of a frame.
namespace Scenes {

/// With the scene's index (-1 when it is not listed), after its creation hooks and before its `Start`s.
inline Event<int> OnLoaded;

/// By its index in settings/application.yaml. The files are read on the next frame, and the scene appears on the
/// first frame after that which allows it.
std::shared_ptr<SceneLoad> LoadAsync(int index);
/// Changes scene on the next frame.
void Load(int index);
void Load(std::string_view path);
/// Changes scene at once. For use between frames.
void LoadNow(std::string_view path);

/// The file name of the active scene: "game".
const std::string& ActiveName();

}  // namespace Scenes
}  // namespace engine
