/*
 * Adds the sound event data and the audio manager to the registry that the caller passes in.
 */
#include "presentation/audio/RegisterAudioManager.h"

#include "engine/content/Registry.h"
#include "presentation/audio/AudioEventsData.h"
#include "presentation/audio/AudioManager.h"

namespace Tarnwell::Audio {

void RegisterAudioManager(engine::Registry& registry) {
    registry.Add<AudioEventsData>();
    registry.Add<AudioManager>();
}

}  // namespace Tarnwell::Audio
