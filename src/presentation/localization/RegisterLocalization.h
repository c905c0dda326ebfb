/*
 * Declares the one call that adds the localization types to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell::Localization {

void RegisterLocalization(engine::Registry& registry);

}  // namespace Tarnwell::Localization
