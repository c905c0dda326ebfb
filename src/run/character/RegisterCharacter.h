#pragma once

namespace engine {
class Registry;
}

namespace sablewing::QXJ {

/// The runner and all that comes with it: neck, pet, skins, camera, fever and counters.
void RegisterCharacter(engine::Registry& registry);

}  // namespace sablewing::QXJ
