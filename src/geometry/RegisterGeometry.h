#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell {

/// Registers this layer and those beneath it.
void RegisterGeometry(engine::Registry& registry);

}  // namespace Tarnwell
