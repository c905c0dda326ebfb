// The audio manager's switches, pauses and volumes.
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioManager.h"

namespace Tarnwell::Audio {

using engine::AudioMixer;
using engine::AudioMixerGroup;

namespace {

constexpr float MAX_DECIBELS = 20;
constexpr int MAX_INITIAL_SOURCES = 256;  ///< No device plays more at once.

// Without a mixer, or without a value for the parameter, the level reads as 0 dB, which means
// unchanged gain.
float GetDecibels(const AudioMixerGroup& group, std::string_view parameter) {
    return group.Mixer() ? group.Mixer()->GetFloat(parameter).value_or(0) : 0;
}

void SetDecibels(const AudioMixerGroup& group, std::string_view parameter, float decibels) {
    if (group.Mixer()) group.Mixer()->SetFloat(parameter, decibels);
}

// Hands back the flag itself, not a copy, so the callers can both read it and assign to it.
bool& Choose(SoundType soundType, bool& forSoundEffects, bool& forAmbience) {
    if (soundType == SoundType::SoundEffect) return forSoundEffects;
    if (soundType == SoundType::Ambience) return forAmbience;
    throw std::out_of_range(fmt::format("soundType is out of range: {}", engine::EnumName(soundType)));
}

}  // namespace

/// Leaves the switches alone: the game may have applied its saved settings already.
void AudioManager::HandleCreate() {
    // A count of zero or less adds no sources; the pool then fills on demand through
    // `TakePoolSource`.
    for (int i = 0; i < std::min(m_InitialSourceCount, MAX_INITIAL_SOURCES); ++i) {
        m_AvailableSources.emplace_back(Object().AddComponent<engine::AudioSource>());
    }
    // Read before anything here can mute the mixers: these are the levels that `VolumeOn` and
    // `AmbienceVolumeOn` go back to.
    m_SavedMainMixerVolume = GetDecibels(m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME);
    m_SavedAmbienceMixerVolume = GetDecibels(m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME);
}

void AudioManager::HandleFocus(bool focused) {
    PauseAllSounds(!focused);
}

bool& AudioManager::SwitchOf(SoundType soundType) {
    return Choose(soundType, m_SoundEffectAudioActive, m_AmbienceAudioActive);
}

bool& AudioManager::PauseMarkOf(SoundType soundType) {
    return Choose(soundType, m_SoundEffectAudioPaused, m_AmbienceAudioPaused);
}

void AudioManager::SetAudioEnabled(bool enabled) {
    const auto self = Instance();
    if (!self) return;
    self->m_AudioActive = enabled;
    // The switch is already off here, so `PlaySound` refuses new sounds while the old ones fade.
    if (!enabled) self->StopSounds([](const SoundData&) { return true; }, TIME_TO_FADE_OUT);
}

bool AudioManager::IsAudioEnable() {
    const auto self = Instance();
    return self && self->m_AudioActive;
}

void AudioManager::SetAudioEnabled(bool enabled, SoundType soundType) {
    // Also false without a manager, so `Instance()` is not null in the next line.
    if (!IsAudioEnable()) return;
    Instance()->SwitchOf(soundType) = enabled;
    if (!enabled) StopSoundsType(soundType);
}

// Tells the category's own switch, which can be on while the global one is off.
bool AudioManager::IsAudioEnable(SoundType soundType) {
    const auto self = Instance();
    return self && self->SwitchOf(soundType);
}

void AudioManager::AudioPaused(bool pause) {
    if (const auto self = Instance()) self->PauseAllSounds(pause);
}

void AudioManager::PauseAllSounds(bool pause) {
    // Without this, a repeated unpause, such as focus gained when nothing was paused, would clear
    // the marks of categories that were paused on their own.
    if (pause == m_AudioPaused) return;
    m_AudioPaused = m_SoundEffectAudioPaused = m_AmbienceAudioPaused = pause;
    PauseSounds([](const SoundData&) { return true; }, pause);
}

bool AudioManager::IsAudioPause() {
    const auto self = Instance();
    return self && self->m_AudioPaused;
}

bool AudioManager::IsAudioPause(SoundType soundType) {
    const auto self = Instance();
    return self && self->PauseMarkOf(soundType);
}

// The mark makes `CanPlaySound` refuse new sounds of the category, while `PauseSounds` deals with
// those already listed. Asking for the present state again does nothing.
void AudioManager::PauseSoundsType(SoundType soundType, bool pause) {
    const auto self = Instance();
    if (!self || self->m_AudioPaused || pause == self->PauseMarkOf(soundType)) return;
    self->PauseMarkOf(soundType) = pause;
    self->PauseSounds([&](const SoundData& sound) { return self->GetSoundType(sound.eventName) == soundType; }, pause);
}

// No mark is kept for a single event: only its listed instances are paused, and a later play of it
// starts as usual.
void AudioManager::PauseEvent(const AudioEvent& event, bool pause) {
    const auto self = Instance();
    if (!self || self->m_AudioPaused) return;
    self->PauseSounds([&](const SoundData& sound) { return sound.eventName == event.Name(); }, pause);
}

void AudioManager::Pause(Source customSource) {
    if (customSource && !IsAudioPause()) customSource->Pause();
}

void AudioManager::Unpause(Source customSource) {
    if (customSource && !IsAudioPause()) customSource->UnPause();
}

// Sounds that are fading out have left the list, so a pause does not reach them.
void AudioManager::PauseSounds(const SoundTest& isMeant, bool pause) {
    for (const SoundData& sound : m_BeingPlayedSourcesData) {
        if (isMeant(sound)) pause ? sound.Source->Pause() : sound.Source->UnPause();
    }
}

void AudioManager::SetVolume(float value) {
    if (const auto self = Instance()) {
        // From -80 to +20 dB, 0.8 gives -80 + 100 * 0.8 = 0 dB and 0.5 gives -30 dB. Nothing
        // clamps the value: 1.1 would give +30 dB. `VolumeOn` then applies the level at once,
        // which also ends an earlier `VolumeOff`.
        self->m_SavedMainMixerVolume = engine::LerpUnclamped(AudioMixer::SILENCE, MAX_DECIBELS, value);
        VolumeOn();
    }
}

// Leaves the saved level alone, so `VolumeOn` can bring it back.
void AudioManager::VolumeOff() {
    if (const auto self = Instance()) SetDecibels(self->m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME, AudioMixer::SILENCE);
}

void AudioManager::VolumeOn() {
    if (const auto self = Instance()) {
        SetDecibels(self->m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME, self->m_SavedMainMixerVolume);
    }
}

void AudioManager::AmbienceVolumeOff() {
    if (const auto self = Instance()) {
        SetDecibels(self->m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME, AudioMixer::SILENCE);
    }
}

// The saved ambience level is set only in `HandleCreate`, so this restores the level the mixer had
// then.
void AudioManager::AmbienceVolumeOn() {
    if (const auto self = Instance()) {
        SetDecibels(self->m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME, self->m_SavedAmbienceMixerVolume);
    }
}

}  // namespace Tarnwell::Audio
