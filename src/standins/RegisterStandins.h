#pragma once

namespace engine {
class Registry;
}

namespace standins {

/// Registers this layer and those beneath it.
void RegisterStandins(engine::Registry& registry);

}  // namespace standins
