#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

/// Shows the names as buttons until one is pressed. Empty when the window is closed instead.
std::optional<std::string> PickScene(engine::Host host, const std::vector<std::string>& names);
