/*
 * Tries out the audio manager by keys and by operations that buttons can call. The controller
 * works on the manager as a whole or on one sound type, and mostly asks the manager for the
 * present state before it flips it. The triggers play a single event and keep the source of the
 * latest play in m_UsedSource, which stopping and pausing then use. The 3D trigger replaces only
 * the Play step and shares the keys, options and pause state of the 2D one.
 */
#include "devtools/demos/AudioDemos.h"

#include "core/text/NumberExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

namespace Tarnwell::Audio::Demo {

using engine::Input::KeyDown;

// m_DEBUGCurrentValue is left out because it is a result that FixedUpdate writes, not a setting.
void DEMO_AudioController::Describe(engine::TypeInfo<DEMO_AudioController>& type) {
    type.Field("m_MainAudioMixer", &DEMO_AudioController::m_MainAudioMixer);
    type.Field("m_StopAllSoundsKeyCode", &DEMO_AudioController::m_StopAllSoundsKeyCode);
    type.Field("m_EnableSoundType", &DEMO_AudioController::m_EnableSoundType);
    type.Field("m_EnableSoundTypeKeyCode", &DEMO_AudioController::m_EnableSoundTypeKeyCode);
    type.Field("m_PauseAllSoundsKeyCode", &DEMO_AudioController::m_PauseAllSoundsKeyCode);
    type.Field("m_PauseSoundType", &DEMO_AudioController::m_PauseSoundType);
    type.Field("m_PauseSoundTypeKeyCode", &DEMO_AudioController::m_PauseSoundTypeKeyCode);
    type.Field("m_StopSoundType", &DEMO_AudioController::m_StopSoundType);
    type.Field("m_StopSoundTypeKeyCode", &DEMO_AudioController::m_StopSoundTypeKeyCode);
    type.Field("m_SetVolumeOnKeyCode", &DEMO_AudioController::m_SetVolumeOnKeyCode);
    type.Field("m_SetVolumeOffKeyCode", &DEMO_AudioController::m_SetVolumeOffKeyCode);
    type.Field("m_SetGlobalVolumeKeyCode", &DEMO_AudioController::m_SetGlobalVolumeKeyCode);
    type.Field("m_GlobalVolumeValue", &DEMO_AudioController::m_GlobalVolumeValue);
    type.Operation("EnableAllSounds", &DEMO_AudioController::EnableAllSounds);
    type.Operation("EnableSoundType", &DEMO_AudioController::EnableSoundType);
    type.Operation("StopSoundType", &DEMO_AudioController::StopSoundType);
    type.Operation("SetGlobalVolume", &DEMO_AudioController::SetGlobalVolume);
    type.Operation("PauseAllSounds", &DEMO_AudioController::PauseAllSounds);
    type.Operation("PauseSoundsType", &DEMO_AudioController::PauseSoundsType);
}

// The tests do not exclude each other: actions that share a key all run in the same frame, in this
// order. With the default keys, M sets the global volume and then flips the pause of
// m_PauseSoundType.
void DEMO_AudioController::Update() {
    if (KeyDown(m_StopAllSoundsKeyCode)) EnableAllSounds();
    if (KeyDown(m_EnableSoundTypeKeyCode)) EnableSoundType();
    if (KeyDown(m_StopSoundTypeKeyCode)) StopSoundType();
    if (KeyDown(m_SetGlobalVolumeKeyCode)) SetGlobalVolume();
    if (KeyDown(m_PauseAllSoundsKeyCode)) PauseAllSounds();
    if (KeyDown(m_PauseSoundTypeKeyCode)) PauseSoundsType();
    if (KeyDown(m_SetVolumeOnKeyCode)) AudioManager::VolumeOn();
    if (KeyDown(m_SetVolumeOffKeyCode)) AudioManager::VolumeOff();
}

void DEMO_AudioController::FixedUpdate() {
    constexpr float LOUDEST = 20;
    const engine::AudioMixer* mixer = m_MainAudioMixer.Mixer();
    // Without a mixer the last value stays as it is.
    if (!mixer) return;
    // A mixer that does not give the parameter counts as 0 dB.
    const float decibels = mixer->GetFloat(AudioManager::MAIN_AUDIO_MIXER_VOLUME).value_or(0);
    // Brings the range from silence to 20 dB onto 0 to 1. With silence at -80 dB, for example, 0
    // dB gives 80 / 100 = 0.8, the value that the field starts with.
    m_DEBUGCurrentValue = NumberExtensions::Remap(decibels, engine::AudioMixer::SILENCE, LOUDEST, 0.0f, 1.0f);
}

// Runs on m_StopAllSoundsKeyCode: if audio is on, the first press turns it off and the next turns
// it on again. The state is read from the manager, so a change made elsewhere is taken into
// account.
void DEMO_AudioController::EnableAllSounds() {
    AudioManager::SetAudioEnabled(!AudioManager::IsAudioEnable());
}

// Flips one sound type only, by that type's own state and not by the global one.
void DEMO_AudioController::EnableSoundType() {
    AudioManager::SetAudioEnabled(!AudioManager::IsAudioEnable(m_EnableSoundType), m_EnableSoundType);
}

// Works in one direction: unlike the pause, a second press does not bring the sounds back.
void DEMO_AudioController::StopSoundType() {
    AudioManager::StopSoundsType(m_StopSoundType);
}

void DEMO_AudioController::SetGlobalVolume() {
    AudioManager::SetVolume(m_GlobalVolumeValue);
}

void DEMO_AudioController::PauseAllSounds() {
    AudioManager::AudioPaused(!AudioManager::IsAudioPause());
}

// Keeps no flag of its own but asks the manager, so a type that was paused elsewhere is resumed by
// the next press.
void DEMO_AudioController::PauseSoundsType() {
    if (AudioManager::IsAudioPause(m_PauseSoundType)) {
        AudioManager::Unpause(m_PauseSoundType);
    } else {
        AudioManager::Pause(m_PauseSoundType);
    }
}

void DEMO_AudioTrigger2D::Describe(engine::TypeInfo<DEMO_AudioTrigger2D>& type) {
    type.Field("m_AudioEnum", &DEMO_AudioTrigger2D::m_AudioEnum);
    type.Field("m_IsLooping", &DEMO_AudioTrigger2D::m_IsLooping);
    type.Field("m_StopLastSound", &DEMO_AudioTrigger2D::m_StopLastSound);
    type.Field("m_DelayToStart", &DEMO_AudioTrigger2D::m_DelayToStart);
    type.Field("m_TimeToFadeInSound", &DEMO_AudioTrigger2D::m_TimeToFadeInSound);
    type.Field("m_TimeToFadeOutSound", &DEMO_AudioTrigger2D::m_TimeToFadeOutSound);
    type.Field("m_UseCustomVolume", &DEMO_AudioTrigger2D::m_UseCustomVolume);
    type.Field("m_CustomVolume", &DEMO_AudioTrigger2D::m_CustomVolume);
    type.Field("m_StartKeycode", &DEMO_AudioTrigger2D::m_StartKeycode);
    type.Field("m_StopKeycode", &DEMO_AudioTrigger2D::m_StopKeycode);
    type.Field("m_PauseKeycode", &DEMO_AudioTrigger2D::m_PauseKeycode);
    type.Operation("PlaySound", &DEMO_AudioTrigger2D::PlaySound);
    type.Operation("StopSound", &DEMO_AudioTrigger2D::StopSound);
    type.Operation("PauseSound", &DEMO_AudioTrigger2D::PauseSound);
}

// Checked in this order and without else: a key that is set for all three plays the event, stops
// it and flips the pause of the new source in a single frame.
void DEMO_AudioTrigger2D::Update() {
    if (KeyDown(m_StartKeycode)) PlaySound();
    if (KeyDown(m_StopKeycode)) StopSound();
    if (KeyDown(m_PauseKeycode)) PauseSound();
}

void DEMO_AudioTrigger2D::PlaySound() {
    // Has to come before Play, which overwrites m_UsedSource; afterwards the earlier source could
    // no longer be stopped through it.
    if (m_StopLastSound) StopSound();
    // The flag belongs to the earlier source. If it stayed true, the first PauseSound on the new
    // one would try to resume it instead of pausing it.
    m_AudioPaused = false;
    Play();
}

// Asks for a stop by event and, if there has been a play, also for the source of the latest one,
// both with the same fade. m_UsedSource is not cleared here.
void DEMO_AudioTrigger2D::StopSound() {
    AudioManager::Stop(m_AudioEnum, m_TimeToFadeOutSound);
    if (m_UsedSource) AudioManager::Stop(m_AudioEnum, m_UsedSource, m_TimeToFadeOutSound);
}

void DEMO_AudioTrigger2D::PauseSound() {
    if (!m_UsedSource) return;
    // Flipped first and then acted on: from false it becomes true and the source is paused. This
    // is the trigger's own flag, so it does not notice a pause made through the controller.
    m_AudioPaused = !m_AudioPaused;
    if (m_AudioPaused) {
        AudioManager::Pause(m_UsedSource);
    } else {
        AudioManager::Unpause(m_UsedSource);
    }
}

// Both kinds of trigger play with these. m_CustomVolume counts only while m_UseCustomVolume is
// set; otherwise its 0.75 is ignored and the manager gets no volume from here.
PlayOptions DEMO_AudioTrigger2D::Options() const {
    return {.loop = m_IsLooping,
            .pitch = 1.0f,
            .customVolume = m_UseCustomVolume ? std::optional(m_CustomVolume) : std::nullopt,
            .timeToFadeIn = m_TimeToFadeInSound,
            .delay = m_DelayToStart};
}

// PlaySound calls this after it has dealt with the last sound. An override must store its source
// in m_UsedSource too, or PauseSound would act on an old one.
void DEMO_AudioTrigger2D::Play() {
    m_UsedSource = AudioManager::Play(m_AudioEnum, Options());
}

// Differs from the base by handing over its object with the event; fades, delay and volume come
// from the same Options.
void DEMO_AudioTrigger3D::Play() {
    if (m_StopLastSound) StopSound();
    m_UsedSource = AudioManager::Play(m_AudioEnum, Object(), Options());
}

}  // namespace Tarnwell::Audio::Demo
