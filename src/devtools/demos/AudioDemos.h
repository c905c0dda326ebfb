#pragma once

#include "engine/input/Key.h"
#include "presentation/audio/AudioManager.h"

/// `gallery audio`.
namespace Tarnwell::Audio::Demo {

enum class DEMO_AudioEvents { None, Solo_OneShot, Solo_Loop, Multi_OneShot, Multi_Loop, AmbienceMusic, Coin };
ENGINE_ENUM(DEMO_AudioEvents, None, Solo_OneShot, Solo_Loop, Multi_OneShot, Multi_Loop, AmbienceMusic, Coin)

/// The audio manager's switches, on keys and for buttons.
class DEMO_AudioController final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DEMO_AudioController>& type);

    // The enabling and pausing ones go back and forth.
    void EnableAllSounds();
    void EnableSoundType();
    void StopSoundType();
    void SetGlobalVolume();
    void PauseAllSounds();
    void PauseSoundsType();

private:
    void Update() override;
    void FixedUpdate() override;

    engine::AudioMixerGroup m_MainAudioMixer;
    engine::Key m_StopAllSoundsKeyCode = engine::Key::O;
    SoundType m_EnableSoundType = SoundType::SoundEffect;
    engine::Key m_EnableSoundTypeKeyCode = engine::Key::I;
    engine::Key m_PauseAllSoundsKeyCode = engine::Key::P;
    SoundType m_PauseSoundType = SoundType::SoundEffect;
    engine::Key m_PauseSoundTypeKeyCode = engine::Key::M;
    SoundType m_StopSoundType = SoundType::SoundEffect;
    engine::Key m_StopSoundTypeKeyCode = engine::Key::A;
    engine::Key m_SetVolumeOnKeyCode = engine::Key::K;
    engine::Key m_SetVolumeOffKeyCode = engine::Key::L;
    engine::Key m_SetGlobalVolumeKeyCode = engine::Key::M;
    float m_GlobalVolumeValue = 0.8f;  ///< 0.8 is 0 dB.
    float m_DEBUGCurrentValue = 0.8f;  ///< The mixer's volume on the same scale, to watch in a debugger.
};

/// Starts, stops and pauses one event. Give it three different keys: by default they are all the same.
class DEMO_AudioTrigger2D : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DEMO_AudioTrigger2D>& type);

    void PlaySound();
    void StopSound();
    /// Pauses or resumes the latest play, if there has been one.
    void PauseSound();

protected:
    virtual void Play();
    PlayOptions Options() const;

    DEMO_AudioEvents m_AudioEnum = DEMO_AudioEvents::None;
    bool m_StopLastSound = true;
    AudioManager::Source m_UsedSource;

private:
    void Update() override;

    bool m_IsLooping = false;
    float m_DelayToStart = 0;  ///< Seconds, like the fades.
    float m_TimeToFadeInSound = 0;
    float m_TimeToFadeOutSound = 0.25f;
    bool m_UseCustomVolume = false;
    float m_CustomVolume = 0.75f;
    engine::Key m_StartKeycode = engine::Key::T;
    engine::Key m_StopKeycode = engine::Key::T;
    engine::Key m_PauseKeycode = engine::Key::T;
    bool m_AudioPaused = false;
};

/// The same, heard from where its object is.
class DEMO_AudioTrigger3D final : public DEMO_AudioTrigger2D {
private:
    void Play() override;
};

}  // namespace Tarnwell::Audio::Demo
