#pragma once

#include "engine/scene/Scenes.h"

namespace engine {

/// The state behind `Scenes`.
class SceneLoader {
public:
    /// Takes a pending load one step on. Called at the start of a frame.
    void Advance();
    void Activate(std::string_view path);

    std::shared_ptr<SceneLoad> pending;
    std::string activeName;
};

}  // namespace engine
