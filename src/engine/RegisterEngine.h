#pragma once

namespace engine {

class Registry;

/// Registers the components, assets and systems of the engine.
void RegisterEngine(Registry& registry);

}  // namespace engine
