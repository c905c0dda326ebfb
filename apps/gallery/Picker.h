#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace engine {
class Application;
}

/// Shows the names as buttons until one is pressed. Empty when the window is closed instead.
std::optional<std::string> PickScene(engine::Host host, const std::vector<std::string>& names);

/// Runs the loaded scene. True when Tab ended it, which asks for the picker; false when the window was closed.
bool RunUntilTab(engine::Application& application);
