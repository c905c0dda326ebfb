#pragma once

namespace engine {
class Registry;
}

namespace sablewing::QXJ {

/// The game's own screens and their managers.
void RegisterScreens(engine::Registry& registry);

}  // namespace sablewing::QXJ
