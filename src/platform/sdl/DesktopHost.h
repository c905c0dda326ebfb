#pragma once

#include <string>

#include "engine/host/Host.h"

namespace platform {

/// A real window, sound card, clock and the user's data folder. Throws, with a message for the player, when there is
/// no display or no usable graphics.
engine::Host MakeDesktopHost(const std::string& title);

/// Whether this program was made with the `dev` preset.
bool IsDevelopmentBuild();

}  // namespace platform
