#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell {

/// The demonstrations of the core and presentation packages.
void RegisterPackageDemos(engine::Registry& registry);

}  // namespace Tarnwell
