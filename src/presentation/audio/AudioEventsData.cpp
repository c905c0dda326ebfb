/*
 * Ties the fields of the sound records to their authored names and finds a record by its event's
 * name.
 */
#include "presentation/audio/AudioEventsData.h"

#include "core/base/Debug.h"
#include "engine/audio/AudioSource.h"

namespace Tarnwell::Audio {

void AudioData::Describe(engine::TypeInfo<AudioData>& type) {
    type.Field("Clip", &AudioData::Clip);
    type.Field("Clips", &AudioData::Clips);
    type.Field("Volume", &AudioData::Volume);
    type.Field("Preset3D", &AudioData::Preset3D);
    type.Field("SoundType", &AudioData::SoundType);
    type.Field("MaxSoundCount", &AudioData::MaxSoundCount);
    type.Field("AutoPitchEnabled", &AudioData::AutoPitchEnabled);
    type.Field("Pitch", &AudioData::Pitch);
    type.Field("PitchIncrement", &AudioData::PitchIncrement);
    type.Field("PitchResetDelay", &AudioData::PitchResetDelay);
    type.Field("MaxPitch", &AudioData::MaxPitch);
}

void AudioEventsData::Describe(engine::TypeInfo<AudioEventsData>& type) {
    type.Field("m_Events", &AudioEventsData::m_Events);
}

const AudioData& AudioEventsData::GetEvent(const std::string& eventName) const {
    if (const AudioData* data = m_Events.TryGetValue(eventName)) return *data;
    Debug::LogErrorCat("[AudioEvents] Trying to get an unknown audio event with name ", eventName);
    // Built once, on the first miss, so the returned reference stays valid after the call. It has
    // neither `Clip` nor `Clips`, which makes `AudioManager::PlaySound` return without taking a
    // source, and `GetSoundType` reads it as a sound effect.
    static const AudioData silence;
    return silence;
}

}  // namespace Tarnwell::Audio
