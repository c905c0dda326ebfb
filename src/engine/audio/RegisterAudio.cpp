/*
 * Makes the audio types known to the registry and has the playing sources updated in its layout
 * phase.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioClip>().InFolder("sounds");
    registry.Add<AudioMixer>();
    registry.Add<AudioListener>();
    registry.Add<AudioSource>();
    registry.AddSystem(Phase::Layout, &AudioSystem::Update);
}

}  // namespace engine
