#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell {

/// Registers this layer and those beneath it.
void RegisterServices(engine::Registry& registry);

}  // namespace Tarnwell
