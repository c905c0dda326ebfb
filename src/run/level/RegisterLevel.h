/*
 * Declares the call that adds the level components to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace sablewing::QXJ {

void RegisterLevel(engine::Registry& registry);

}  // namespace sablewing::QXJ
