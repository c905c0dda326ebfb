/*
 * Declares the entry point that registers the cheat components with the engine.
 */
#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell::Cheats {

void RegisterCheats(engine::Registry& registry);

}  // namespace Tarnwell::Cheats
