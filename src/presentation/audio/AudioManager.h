#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/base/Singletons.h"
#include "engine/audio/AudioMixer.h"
#include "presentation/audio/AudioEvent.h"

namespace engine {
class AudioSource;
}

namespace Tarnwell::Audio {

class AudioEventsData;
struct AudioData;

inline constexpr float TIME_TO_FADE_IN = 0;
inline constexpr float TIME_TO_FADE_OUT = 0.25f;
inline constexpr float DELAY = 0;

struct PlayOptions {
    bool loop = false;                  ///< A plain loop takes the place of the event's running instances.
    std::optional<float> pitch;         ///< In place of the event's `Pitch`.
    std::optional<float> customVolume;  ///< In place of the event's `Volume`.
    float timeToFadeIn = TIME_TO_FADE_IN;
    float delay = DELAY;
};

/// Plays named sound events on pooled sources: `AudioManager::Play(AudioEvents::ClickButton, {.pitch = 0.5f})`.
/// Times are game seconds. In a scene without a manager the static operations do nothing.
/// See templates/audio/audio_manager.yaml.
class AudioManager final : public Core::Singletons::SceneSingleton<AudioManager> {
public:
    using Source = engine::Ref<engine::AudioSource>;

    static constexpr std::string_view MAIN_AUDIO_MIXER_VOLUME = "MainVolume";
    static constexpr std::string_view AMBIENCE_AUDIO_MIXER_VOLUME = "AmbienceVolume";
    static constexpr std::string_view NONE_SOUND_ENUM = "None";
    static constexpr float PRESET_AUDIO_SOURCE_MAX_DISTANCE = 25;

    static void Describe(engine::TypeInfo<AudioManager>& type);

    /// The source that plays it, or none when it is refused.
    static Source Play(const AudioEvent& event, const PlayOptions& options = {});
    /// Positional, on a source of the carrier `sourcePos`.
    static Source Play(const AudioEvent& event, engine::Ref<engine::SceneObject> sourcePos,
                       const PlayOptions& options = {});
    static bool IsPlaying(const AudioEvent& event);

    static void Stop(const AudioEvent& event, float timeToFadeOut = TIME_TO_FADE_OUT);
    static void Stop(const AudioEvent& event, Source customSource, float timeToFadeOut = TIME_TO_FADE_OUT);
    static void StopSoundsOnTransform(engine::Ref<engine::SceneObject> targetTransform);
    static void StopSoundsType(SoundType soundType, float timeToFadeOut = TIME_TO_FADE_OUT);

    /// Switching off fades everything out; switching on restarts nothing.
    static void SetAudioEnabled(bool enabled);
    static bool IsAudioEnable();
    /// Ignored while the global switch is off.
    static void SetAudioEnabled(bool enabled, SoundType soundType);
    static bool IsAudioEnable(SoundType soundType);

    /// The global pause, which follows the application's focus. It sets or clears the categories' marks too.
    static void AudioPaused(bool pause);
    static void AudioPause() { AudioPaused(true); }
    static void AudioUnpause() { AudioPaused(false); }
    static bool IsAudioPause();

    // These are ignored during the global pause.
    static void Pause(SoundType soundType) { PauseSoundsType(soundType, true); }
    static void Unpause(SoundType soundType) { PauseSoundsType(soundType, false); }
    static bool IsAudioPause(SoundType soundType);
    static void Pause(const AudioEvent& event) { PauseEvent(event, true); }
    static void Unpause(const AudioEvent& event) { PauseEvent(event, false); }
    static void Pause(Source customSource);
    static void Unpause(Source customSource);

    /// Maps 0..1 onto -80..+20 dB.
    static void SetVolume(float value);
    static void VolumeOff();
    static void VolumeOn();
    static void AmbienceVolumeOff();
    static void AmbienceVolumeOn();

    /// The event with that number in the game's audio enum; empty when no enum is marked.
    static AudioEvent IntToMainEnum(int value);

    // For buttons and animation events.
    void PlayEvent(const std::string& eventName);
    void StopEvent(const std::string& eventName);

    SoundType GetSoundType(const std::string& eventName) const;
    int AvailableSourceCount() const { return static_cast<int>(m_AvailableSources.size()); }

private:
    friend class AudioTransformLinker;

    /// One playing instance of an event.
    struct SoundData {
        std::string eventName;
        engine::Ref<engine::AudioSource> Source;
        std::optional<int> carrier;  ///< The carrier's instance id; none for a source of the pool.
        engine::RoutineHandle Routine;
    };

    struct AutoPitchData {
        float CurrentPitch;
        float Timestamp;
    };

    using SoundTest = std::function<bool(const SoundData&)>;

    static void PauseSoundsType(SoundType soundType, bool pause);
    static void PauseEvent(const AudioEvent& event, bool pause);

    void HandleCreate() override;
    void HandleFocus(bool focused) override;

    Source PlaySound(const std::string& eventName, engine::Ref<engine::SceneObject> carrier, PlayOptions options);
    bool CanPlaySound(const std::string& eventName, const AudioData& data);
    Source TakePoolSource();
    Source TakeCarrierSource(engine::SceneObject& carrier, const AudioData& data);
    float RaisePitch(const std::string& eventName, const AudioData& data, float basePitch);
    engine::Routine PlayRoutine(SoundData sound, float volume, PlayOptions options);

    void StopSounds(const SoundTest& isMeant, float timeToFadeOut);
    void StopSoundType(SoundType soundType, float timeToFadeOut);
    engine::Routine StopSoundData(SoundData sound, float timeToFadeOut);
    void GiveBack(const SoundData& sound);
    void OnDestroyTransform(const engine::SceneObject& carrier);

    void PauseSounds(const SoundTest& isMeant, bool pause);
    void PauseAllSounds(bool pause);
    /// Both throw std::out_of_range for a value that is no category.
    bool& SwitchOf(SoundType soundType);
    bool& PauseMarkOf(SoundType soundType);

    std::shared_ptr<AudioEventsData> m_AudioEventFile;
    int m_InitialSourceCount = 4;
    engine::AudioMixerGroup m_MainAudioMixer;
    engine::AudioMixerGroup m_AmbienceAudioMixer;
    engine::AudioMixerGroup m_SoundEffectAudioMixer;

    std::deque<Source> m_AvailableSources;
    std::vector<SoundData> m_BeingPlayedSourcesData;                      ///< Oldest first.
    std::map<int, std::deque<Source>> m_BeingPlayedTransformSourcesData;  ///< Idle sources, by carrier.
    std::map<std::string, AutoPitchData> m_AutoPitchInfo;

    bool m_AudioActive = true;
    bool m_SoundEffectAudioActive = true;
    bool m_AmbienceAudioActive = true;
    bool m_AudioPaused = false;
    bool m_SoundEffectAudioPaused = false;
    bool m_AmbienceAudioPaused = false;
    float m_SavedMainMixerVolume = 0;  ///< Decibels.
    float m_SavedAmbienceMixerVolume = 0;
};

/// Put on every carrier of a positional sound, to report its destruction.
class AudioTransformLinker final : public engine::Component {
private:
    void HandleDestroy() override;
};

}  // namespace Tarnwell::Audio
