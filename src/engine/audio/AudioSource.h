#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AudioRolloff {
    Logarithmic,  ///< Halves with each doubling of `minDistance`, until `maxDistance`.
    Linear,       ///< From full at `minDistance` to silent at `maxDistance`.
    Custom,       ///< By `rolloffCurve`; linear while that is empty.
};
ENGINE_ENUM(AudioRolloff, Logarithmic, Linear, Custom)

/// How a source is placed around the listener. A curve runs over distance / `maxDistance`, and an empty one leaves
/// its plain value in force.
struct SpatialSound {
    static void Describe(TypeInfo<SpatialSound>& type);

    float pan = 0;           ///< -1 is left, 1 right; for the share that is not positional.
    float blend = 0;         ///< 0 is the same everywhere, 1 fully positional.
    float dopplerLevel = 1;  ///< 0 keeps the pitch whatever the speed.
    float spread = 0;        ///< Degrees, up to 360, over which a positional sound seems to come.
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    Curve rolloffCurve;
    Curve blendCurve;
    Curve spreadCurve;  ///< 1 is 360 degrees.
};

/// What a source sends to effects. It is authored and copied with the source, but the mixer has no filters or reverb
/// zones, so every sound is heard dry.
struct EffectSends {
    static void Describe(TypeInfo<EffectSends>& type);

    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float reverbZoneMix = 1;
    Curve reverbZoneMixCurve;  ///< Over distance, like the curves of `SpatialSound`.
};

/// The ears. Positional sounds are heard from the newest enabled one; without any they are heard as plain sounds.
class AudioListener final : public Component {
private:
    void HandleEnable() override;
    void HandleDisable() override;
};

/// Plays one clip at a time, in real time whatever the time scale. Disabling it stops the sound.
///
///     AudioSource: {clip: sounds/win, playOnEnable: true, spatial: {blend: 1, rolloff: Linear, maxDistance: 25}}
class AudioSource final : public Component {
public:
    static constexpr int DEFAULT_PRIORITY = 128;

    static void Describe(TypeInfo<AudioSource>& type);

    /// From the start. Without a clip, or while disabled, nothing plays.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// True from `Play` until the clip ends or is stopped, also while it is paused.
    bool IsPlaying() const { return m_PlayingClip != nullptr; }
    bool IsPaused() const { return m_IsPaused; }

    std::shared_ptr<AudioClip> clip;
    AudioMixerGroup output;
    float volume = 1;  ///< Linear, held in [0, 1].
    float pitch = 1;   ///< Playback speed.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// 0 to 256, lower first. When the device has no voice left, a sound takes that of one with a higher number.
    int priority = DEFAULT_PRIORITY;
    SpatialSound spatial;
    EffectSends effects;

private:
    friend class AudioSystem;

    void HandleEnable() override;
    void HandleDisable() override;
    void HandlePause(bool paused) override;

    void TakeVoice(AudioDevice& device);
    void HoldVoice();
    void Advance(float deltaTime, const AudioListener* listener);
    void Place(float deltaTime, const AudioListener* listener);

    std::shared_ptr<AudioClip> m_PlayingClip;
    std::unique_ptr<Voice> m_Voice;
    VoiceSettings m_Heard;
    std::optional<float> m_LastDistance;
    float m_Time = 0;  ///< Seconds into the clip.
    bool m_HasBegun = false;
    bool m_IsPaused = false;
};

/// Once a frame, moves the playing sources on and tells the device how they sound now.
class AudioSystem {
public:
    void Update();

private:
    friend class AudioListener;
    friend class AudioSource;

    std::vector<Ref<AudioListener>> m_Listeners;
    std::vector<Ref<AudioSource>> m_Playing;
};

}  // namespace engine
