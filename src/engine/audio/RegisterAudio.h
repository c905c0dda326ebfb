/*
 * Declares the call that adds the audio types and their system to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace engine
