/*
 * Lets a program add the template demos to its registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell {

void RegisterTemplateDemos(engine::Registry& registry);

}  // namespace Tarnwell
