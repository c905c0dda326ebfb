// The audio manager's switches, pauses and volumes.
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioManager.h"

namespace Tarnwell::Audio {

using engine::AudioMixer;
using engine::AudioMixerGroup;

namespace {

constexpr float MAX_DECIBELS = 20;

float GetDecibels(const AudioMixerGroup& group, std::string_view parameter) {
    return group.Mixer() ? group.Mixer()->GetFloat(parameter).value_or(0) : 0;
}

void SetDecibels(const AudioMixerGroup& group, std::string_view parameter, float decibels) {
    if (group.Mixer()) group.Mixer()->SetFloat(parameter, decibels);
}

}  // namespace

/// Leaves the switches alone: the game may have applied its saved settings already.
void AudioManager::HandleCreate() {
    for (int i = 0; i < m_InitialSourceCount; ++i) {
        m_AvailableSources.emplace_back(Object().AddComponent<engine::AudioSource>());
    }
    m_SavedMainMixerVolume = GetDecibels(m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME);
    m_SavedAmbienceMixerVolume = GetDecibels(m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME);
}

void AudioManager::HandleFocus(bool focused) {
    AudioPaused(!focused);
}

AudioManager::Category& AudioManager::CategoryOf(SoundType soundType) {
    const auto index = static_cast<std::size_t>(soundType);
    if (index >= m_Categories.size()) {
        throw std::out_of_range(fmt::format("soundType is out of range: {}", engine::EnumName(soundType)));
    }
    return m_Categories[index];
}

void AudioManager::SetAudioEnabled(bool enabled) {
    const auto self = Instance();
    if (!self) return;
    self->m_AudioActive = enabled;
    if (!enabled) self->StopSounds([](const SoundData&) { return true; }, TIME_TO_FADE_OUT);
}

bool AudioManager::IsAudioEnable() {
    const auto self = Instance();
    return self && self->m_AudioActive;
}

void AudioManager::SetAudioEnabled(bool enabled, SoundType soundType) {
    if (!IsAudioEnable()) return;
    Instance()->CategoryOf(soundType).active = enabled;
    if (!enabled) StopSoundsType(soundType);
}

bool AudioManager::IsAudioEnable(SoundType soundType) {
    const auto self = Instance();
    return self && self->CategoryOf(soundType).active;
}

void AudioManager::AudioPaused(bool pause) {
    const auto self = Instance();
    if (!self || pause == self->m_AudioPaused) return;
    self->m_AudioPaused = pause;
    for (Category& category : self->m_Categories) category.paused = pause;
    self->PauseSounds([](const SoundData&) { return true; }, pause);
}

bool AudioManager::IsAudioPause() {
    const auto self = Instance();
    return self && self->m_AudioPaused;
}

bool AudioManager::IsAudioPause(SoundType soundType) {
    const auto self = Instance();
    return self && self->CategoryOf(soundType).paused;
}

void AudioManager::PauseSoundsType(SoundType soundType, bool pause) {
    const auto self = Instance();
    if (!self || self->m_AudioPaused || pause == self->CategoryOf(soundType).paused) return;
    self->CategoryOf(soundType).paused = pause;
    self->PauseSounds([&](const SoundData& sound) { return self->GetSoundType(sound.eventName) == soundType; }, pause);
}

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

void AudioManager::PauseSounds(const SoundTest& isMeant, bool pause) {
    for (const SoundData& sound : m_BeingPlayedSourcesData) {
        if (isMeant(sound)) pause ? sound.Source->Pause() : sound.Source->UnPause();
    }
}

void AudioManager::SetVolume(float value) {
    if (const auto self = Instance()) {
        self->m_SavedMainMixerVolume = engine::LerpUnclamped(AudioMixer::SILENCE, MAX_DECIBELS, value);
        VolumeOn();
    }
}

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

void AudioManager::AmbienceVolumeOn() {
    if (const auto self = Instance()) {
        SetDecibels(self->m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME, self->m_SavedAmbienceMixerVolume);
    }
}

}  // namespace Tarnwell::Audio
