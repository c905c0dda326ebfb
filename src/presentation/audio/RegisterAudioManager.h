/*
 * Declares the one call that adds the audio types to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell::Audio {

void RegisterAudioManager(engine::Registry& registry);

}  // namespace Tarnwell::Audio
