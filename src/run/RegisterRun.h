#pragma once

namespace engine {
class Registry;
}

namespace sablewing {

/// Registers this layer and those beneath it.
void RegisterRun(engine::Registry& registry);

}  // namespace sablewing
