/*
 * Lets a program add the geometry demos to its registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell {

void RegisterGeometryDemos(engine::Registry& registry);

}  // namespace Tarnwell
