// Starting and stopping sounds. Switches, pauses and volumes are in AudioManagerControls.cpp.
#include "presentation/audio/AudioManager.h"

#include <algorithm>

#include "core/base/Debug.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "presentation/audio/AudioEventsData.h"

namespace Tarnwell::Audio {

using engine::AudioSource;
using engine::Ref;
using engine::SceneObject;

namespace {

// The single `Clip` takes the index after the last of `Clips`: with three listed and `Clip` set,
// `count` is 4 and index 3 picks `Clip`. One candidate needs no draw. A null entry is logged and
// still returned, so the caller must cope with a null clip.
std::shared_ptr<engine::AudioClip> ChooseRandomClip(const AudioData& data, const std::string& eventName) {
    const int listed = static_cast<int>(data.Clips.size());
    const int count = listed + (data.Clip ? 1 : 0);
    const int index = count > 1 ? engine::Random().Range(0, count) : 0;
    const auto& clip = index < listed ? data.Clips[index] : data.Clip;
    if (!clip) Debug::LogErrorCat("[Sound] Null AudioClip reference in ", eventName, " clips: Element ", index);
    return clip;
}

// Writes the same four groups of settings as `CopyAudioSource`. A reused source may still carry
// another event's preset, so a setting added to one function belongs in the other too.
void ApplyBasePreset(AudioSource& source) {
    source.mute = false;
    source.priority = AudioSource::DEFAULT_PRIORITY;
    source.effects = {};
    source.spatial = {.blend = 1,
                      .dopplerLevel = 0,
                      .rolloff = engine::AudioRolloff::Custom,
                      .minDistance = 0,
                      .maxDistance = AudioManager::PRESET_AUDIO_SOURCE_MAX_DISTANCE};
}

// Pitch, clip, loop and output are left out because `PlaySound` sets them for each play; the
// volume belongs to `PlayRoutine`.
void CopyAudioSource(const AudioSource& preset, AudioSource& source) {
    source.mute = preset.mute;
    source.priority = preset.priority;
    source.effects = preset.effects;
    source.spatial = preset.spatial;
}

void SetAudioSourcePreset(AudioSource& source, Ref<SceneObject> preset) {
    if (const auto model = preset ? preset->GetComponent<AudioSource>() : nullptr) {
        return CopyAudioSource(*model, source);
    }
    // Reached both without a preset and with one that lacks an `AudioSource`; only the second case
    // is worth a warning.
    ApplyBasePreset(source);
    if (preset) Debug::LogWarningCat("[Sound] No AudioSource found in preset: ", preset->Name());
}

// `GiveBack` appends at the back and this takes from the front, so the source that has been idle
// longest is reused first. With none idle, a new one is added to `home`.
Ref<AudioSource> TakeOldest(std::deque<Ref<AudioSource>>& idle, SceneObject& home) {
    if (idle.empty()) return home.AddComponent<AudioSource>();
    const Ref<AudioSource> source = idle.front();
    idle.pop_front();
    return source;
}

}  // namespace

void AudioManager::Describe(engine::TypeInfo<AudioManager>& type) {
    type.Field("m_AudioEventFile", &AudioManager::m_AudioEventFile);
    type.Field("m_InitialSourceCount", &AudioManager::m_InitialSourceCount);
    type.Field("m_MainAudioMixer", &AudioManager::m_MainAudioMixer);
    type.Field("m_AmbienceAudioMixer", &AudioManager::m_AmbienceAudioMixer);
    type.Field("m_SoundEffectAudioMixer", &AudioManager::m_SoundEffectAudioMixer);
    type.Operation("PlayEvent", &AudioManager::PlayEvent);
    type.Operation("StopEvent", &AudioManager::StopEvent);
}

AudioManager::Source AudioManager::Play(const AudioEvent& event, const PlayOptions& options) {
    const auto self = Instance();
    return self && event ? self->PlaySound(event.Name(), nullptr, options) : nullptr;
}

AudioManager::Source AudioManager::Play(const AudioEvent& event, Ref<SceneObject> sourcePos,
                                        const PlayOptions& options) {
    // Has to be caught here, since `PlaySound` takes a null carrier to mean a play from the pool.
    if (!sourcePos) {
        Debug::LogError("[AudioManager] Trying to start a 3D sound on a null transform");
        return nullptr;
    }
    const auto self = Instance();
    return self && event ? self->PlaySound(event.Name(), sourcePos, options) : nullptr;
}

void AudioManager::PlayEvent(const std::string& eventName) {
    // The explicit pitch replaces the event's own: a record with `Pitch` 0.5 plays at 1 here. With
    // auto pitch on, 1 becomes the base.
    PlaySound(eventName, nullptr, {.pitch = 1});
}

// Goes by the list, not by the sources: a sound waiting out its delay counts, while one that is
// fading out after a stop does not.
bool AudioManager::IsPlaying(const AudioEvent& event) {
    const auto self = Instance();
    return self && std::ranges::count(self->m_BeingPlayedSourcesData, event.Name(), &SoundData::eventName) > 0;
}

AudioEvent AudioManager::IntToMainEnum(int value) {
    const engine::EnumInfo* mainEnum = AudioEnumAttribute::FindAudioEnumType();
    return mainEnum ? AudioEvent(mainEnum->NameOf(value)) : AudioEvent();
}

SoundType AudioManager::GetSoundType(const std::string& eventName) const {
    return m_AudioEventFile ? m_AudioEventFile->GetEvent(eventName).SoundType : SoundType::SoundEffect;
}

// Every play ends up here. All refusals come before a source is taken, so a refused play leaves
// the pool and the running sounds as they were.
AudioManager::Source AudioManager::PlaySound(const std::string& eventName, Ref<SceneObject> carrier,
                                             PlayOptions options) {
    if (!m_AudioActive || m_AudioPaused || !m_AudioEventFile || !Object().ActiveInHierarchy()) return nullptr;
    if (carrier && !carrier->ActiveInHierarchy()) {
        Debug::LogWarningCat("[AudioManager] No sound is played because its carrier is inactive: ", carrier->Path());
        return nullptr;
    }
    // Leaves before the lookup, because `GetEvent` logs an error for a name that has no record.
    if (eventName == NONE_SOUND_ENUM) return nullptr;

    const AudioData& data = m_AudioEventFile->GetEvent(eventName);
    if (!CanPlaySound(eventName, data)) return nullptr;
    if (data.Clip) {
        Debug::LogWarning("[AudioManager] Use of the Clip field is deprecated. Consider using the Clips array instead");
    } else if (data.Clips.empty()) {
        return nullptr;
    }

    const Source source = carrier ? TakeCarrierSource(*carrier, data) : TakePoolSource();
    // Must run before the new instance is listed, or that one would be stopped as well. The old
    // instances match by name, positional ones included, and fade out while the new loop starts.
    if (options.loop && !carrier) Stop(eventName);

    const float pitch = options.pitch.value_or(data.Pitch);
    source->pitch = data.AutoPitchEnabled ? RaisePitch(eventName, data, pitch) : pitch;
    source->clip = ChooseRandomClip(data, eventName);
    source->loop = options.loop;
    source->output = data.SoundType == SoundType::Ambience ? m_AmbienceAudioMixer : m_SoundEffectAudioMixer;

    // Listed before its routine starts: without a clip that ends, and unlists it, inside the call.
    const SoundData sound{eventName, source, carrier ? std::optional(carrier->InstanceId()) : std::nullopt};
    m_BeingPlayedSourcesData.push_back(sound);
    const auto routine = StartRoutine(PlayRoutine(sound, options.customVolume.value_or(data.Volume), options));
    // If the routine has already ended, its entry is gone and `back()` would be another sound's
    // entry, or the list would be empty. While it runs, the last entry is still the one pushed
    // above.
    if (routine.IsRunning()) m_BeingPlayedSourcesData.back().Routine = routine;
    return source;
}

// The limit counts listed instances, so a sound that is fading out has already freed its place.
// With `MaxSoundCount` 2 and two listed, the third play is refused.
bool AudioManager::CanPlaySound(const std::string& eventName, const AudioData& data) {
    if (!SwitchOf(data.SoundType) || PauseMarkOf(data.SoundType)) return false;
    return data.MaxSoundCount == 0 ||
           std::ranges::count(m_BeingPlayedSourcesData, eventName, &SoundData::eventName) != data.MaxSoundCount;
}

// An empty pool only brings a warning: `TakeOldest` then adds a source, which `GiveBack` later
// puts into the pool, so the pool grows to the highest demand.
AudioManager::Source AudioManager::TakePoolSource() {
    if (m_AvailableSources.empty()) {
        Debug::LogWarning(
            "[AudioManager] Not enough sources available! Consider increasing the number of initial sources with: "
            "\"m_InitialSourceCount\"");
    }
    return TakeOldest(m_AvailableSources, Object());
}

AudioManager::Source AudioManager::TakeCarrierSource(SceneObject& carrier, const AudioData& data) {
    if (!carrier.GetComponent<AudioTransformLinker>()) carrier.AddComponent<AudioTransformLinker>();
    // The `[]` creates the carrier's queue on its first sound; `GiveBack` relies on finding it
    // there. The preset is applied on every take, as the last user may have been a different
    // event.
    const Source source = TakeOldest(m_BeingPlayedTransformSourcesData[carrier.InstanceId()], carrier);
    SetAudioSourcePreset(*source, data.Preset3D);
    return source;
}

/// The very first play counts as a quick repeat, and so is already one step up.
float AudioManager::RaisePitch(const std::string& eventName, const AudioData& data, float basePitch) {
    const float now = engine::Time::Now();
    AutoPitchData& last = m_AutoPitchInfo.try_emplace(eventName, basePitch, now).first->second;
    const bool isQuickRepeat = now - last.Timestamp <= data.PitchResetDelay;
    // With the record's defaults (base 1, increment 1, maximum 3, delay 2 s), plays one second
    // apart get 2, 3 and 3; after a gap of more than 2 s the next gets 1. The time is renewed on
    // each play, so the gap counts from the latest one.
    last = {isQuickRepeat ? std::min(last.CurrentPitch + data.PitchIncrement, data.MaxPitch) : basePitch, now};
    return last.CurrentPitch;
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine AudioManager::PlayRoutine(SoundData sound, float volume, PlayOptions options) {
    if (options.delay > 0) co_await engine::Seconds(options.delay);
    sound.Source->Play();
    // With volume 0.8 and a fade of 2 s, the volume at 0.5 s is 0.5 * 0.8 / 2 = 0.2. A fade of 0
    // skips the loop, and with it the division by zero.
    for (float clock = 0; clock < options.timeToFadeIn; clock += engine::Time::Delta()) {
        sound.Source->volume = clock * volume / options.timeToFadeIn;
        co_await engine::NextFrame();
    }
    sound.Source->volume = volume;
    // A loop stays listed after its routine ends, until a stop or the end of its carrier removes
    // it.
    if (options.loop) co_return;

    while (sound.Source->IsPlaying()) co_await engine::NextFrame();
    // Only a sound that ends by itself gets here. A stop cancels this routine and returns the
    // source through `StopSoundData`, so a source is not given back twice.
    std::erase_if(m_BeingPlayedSourcesData, [&](const SoundData& other) { return other.Source == sound.Source; });
    GiveBack(sound);
}

void AudioManager::Stop(const AudioEvent& event, float timeToFadeOut) {
    if (const auto self = Instance()) {
        self->StopSounds([&](const SoundData& sound) { return sound.eventName == event.Name(); }, timeToFadeOut);
    }
}

// Event and source must both match: a source kept from an earlier play may by now be playing
// another event, which has to go on.
void AudioManager::Stop(const AudioEvent& event, Source customSource, float timeToFadeOut) {
    if (const auto self = Instance()) {
        self->StopSounds(
            [&](const SoundData& sound) { return sound.eventName == event.Name() && sound.Source == customSource; },
            timeToFadeOut);
    }
}

void AudioManager::StopEvent(const std::string& eventName) {
    Stop(eventName);
}

void AudioManager::StopSoundsOnTransform(Ref<SceneObject> targetTransform) {
    if (const auto self = Instance()) {
        self->StopSounds([&](const SoundData& sound) { return &sound.Source->Object() == targetTransform.Get(); },
                         TIME_TO_FADE_OUT);
    }
}

void AudioManager::StopSoundsType(SoundType soundType, float timeToFadeOut) {
    if (const auto self = Instance()) self->StopSoundType(soundType, timeToFadeOut);
}

void AudioManager::StopSoundType(SoundType soundType, float timeToFadeOut) {
    StopSounds([&](const SoundData& sound) { return GetSoundType(sound.eventName) == soundType; }, timeToFadeOut);
}

void AudioManager::StopSounds(const SoundTest& isMeant, float timeToFadeOut) {
    // The list is emptied first and the sounds that stay are put back in their old order, oldest
    // first. Those meant leave it at once, before their fade is over.
    for (const SoundData& sound : std::exchange(m_BeingPlayedSourcesData, {})) {
        if (isMeant(sound)) {
            // Cancelled before the fade-out starts, or a fade-in still under way would write the
            // same volume.
            StopRoutine(sound.Routine);
            StartRoutine(StopSoundData(sound, timeToFadeOut));
        } else {
            m_BeingPlayedSourcesData.push_back(sound);
        }
    }
}

engine::Routine AudioManager::StopSoundData(SoundData sound, float timeToFadeOut) {
    // Starts from the present volume, so a stop in the middle of a fade-in makes no jump. From 0.8
    // with a fade of 0.25 s, 0.125 s left gives 0.4. A fade of 0 skips the loop and stops at once.
    const float baseVolume = sound.Source->volume;
    for (float clock = timeToFadeOut; clock > 0; clock -= engine::Time::Delta()) {
        sound.Source->volume = clock * baseVolume / timeToFadeOut;
        co_await engine::NextFrame();
        if (!sound.Source) co_return;  // Gone with its carrier.
    }
    sound.Source->volume = 0;
    sound.Source->Stop();
    GiveBack(sound);
}

// `at` throws once the carrier's queue is erased, so no routine of a destroyed carrier may come
// this far: `OnDestroyTransform` cancels the playing ones, and `StopSoundData` returns when its
// source is gone.
void AudioManager::GiveBack(const SoundData& sound) {
    (sound.carrier ? m_BeingPlayedTransformSourcesData.at(*sound.carrier) : m_AvailableSources).push_back(sound.Source);
}

/// Its sources fall silent and go with it, so there is nothing to fade or to give back.
void AudioManager::OnDestroyTransform(const SceneObject& carrier) {
    m_BeingPlayedTransformSourcesData.erase(carrier.InstanceId());
    const auto isCarried = [&](const SoundData& sound) { return sound.carrier == carrier.InstanceId(); };
    // The routines are cancelled before the entries are erased, since the entries hold their
    // handles. Pool sounds have no carrier id and never match.
    for (const SoundData& sound : m_BeingPlayedSourcesData) {
        if (isCarried(sound)) StopRoutine(sound.Routine);
    }
    std::erase_if(m_BeingPlayedSourcesData, isCarried);
}

void AudioTransformLinker::HandleDestroy() {
    if (const auto manager = AudioManager::Instance()) manager->OnDestroyTransform(Object());
}

}  // namespace Tarnwell::Audio
