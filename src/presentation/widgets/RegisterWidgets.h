#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell {

/// Widgets, buttons, motion helpers and colour palettes.
void RegisterWidgets(engine::Registry& registry);

}  // namespace Tarnwell
