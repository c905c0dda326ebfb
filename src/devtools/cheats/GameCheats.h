#pragma once

namespace Tarnwell::Cheats {

/// Marks the cheats of all layers. They are listed here so that no layer has to know of the menu.
void DeclareGameCheats();

}  // namespace Tarnwell::Cheats
