#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/collections/SerializableDictionaryV1.h"
#include "engine/content/Asset.h"
#include "presentation/audio/AudioEvent.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

namespace Tarnwell::Audio {

/// How one event sounds.
struct AudioData {
    static void Describe(engine::TypeInfo<AudioData>& type);

    std::shared_ptr<engine::AudioClip> Clip;                ///< Deprecated: counts as one more of `Clips`.
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;  ///< Each play draws one.
    float Volume = 1;
    engine::Ref<engine::SceneObject> Preset3D;  ///< Its `AudioSource` lends its settings to positional plays.
    Audio::SoundType SoundType = Audio::SoundType::SoundEffect;
    int MaxSoundCount = 0;  ///< Most instances at once; 0 is no limit.

    bool AutoPitchEnabled = false;  ///< Quick repeats climb in pitch.
    float Pitch = 1;
    float PitchIncrement = 1;
    float PitchResetDelay = 2;  ///< Seconds after which a repeat starts from the base pitch again.
    float MaxPitch = 3;
};

using StringAudioDataDictionary = SerializableDictionaries::V1::SerializableDictionary<std::string, AudioData>;

/// The events of a game, by the names of their enum values.
///
///     type: AudioEventsData
///     m_Events:
///       Win: {Clips: [sounds/win], Volume: 0.8, MaxSoundCount: 1}
class AudioEventsData final : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<AudioEventsData>& type);

    const StringAudioDataDictionary& Events() const { return m_Events; }
    /// For an unknown name, logs an error and gives a record without clips.
    const AudioData& GetEvent(const std::string& eventName) const;

private:
    StringAudioDataDictionary m_Events;
};

}  // namespace Tarnwell::Audio
