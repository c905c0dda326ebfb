/*
 * Keeps the time of playing sources and works out how each is heard. `Play` only puts a source on
 * the system's list; the next `Update` advances it, places it around the newest listener and
 * starts its voice. `m_Heard` carries the settings from one frame to the next, because the time
 * that has passed depends on the pitch last heard. Time runs on without a voice or a device, so a
 * sound ends at the same moment whether or not it is audible.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/host/Application.h"

namespace engine {
namespace {

constexpr float SPEED_OF_SOUND = 340;
// Keeps the pitch above 0, as `VoiceSettings` demands, so that a sound still reaches its end.
constexpr float MIN_PITCH = 0.01f;

float EvaluateOr(const Curve& curve, float time, float plainValue) {
    return curve.Keys().empty() ? plainValue : curve.Evaluate(time);
}

float Attenuation(const SpatialSound& spatial, float distance) {
    const float linear = 1 - InverseLerp(spatial.minDistance, spatial.maxDistance, distance);
    if (spatial.rolloff == AudioRolloff::Linear) return linear;
    if (spatial.rolloff == AudioRolloff::Custom) {
        return EvaluateOr(spatial.rolloffCurve, InverseLerp(0, spatial.maxDistance, distance), linear);
    }
    // With a `minDistance` of 1, a distance of 4 gives 1/4. Past `maxDistance` the value stays
    // where it is instead of falling to 0. The test below also avoids 0/0 when both distances are
    // 0.
    const float held = std::min(distance, spatial.maxDistance);
    return held <= spatial.minDistance ? 1 : spatial.minDistance / held;
}

}  // namespace

void SpatialSound::Describe(TypeInfo<SpatialSound>& type) {
    type.Field("pan", &SpatialSound::pan);
    type.Field("blend", &SpatialSound::blend);
    type.Field("dopplerLevel", &SpatialSound::dopplerLevel);
    type.Field("spread", &SpatialSound::spread);
    type.Field("rolloff", &SpatialSound::rolloff);
    type.Field("minDistance", &SpatialSound::minDistance);
    type.Field("maxDistance", &SpatialSound::maxDistance);
    type.Field("rolloffCurve", &SpatialSound::rolloffCurve);
    type.Field("blendCurve", &SpatialSound::blendCurve);
    type.Field("spreadCurve", &SpatialSound::spreadCurve);
}

void EffectSends::Describe(TypeInfo<EffectSends>& type) {
    type.Field("bypassEffects", &EffectSends::bypassEffects);
    type.Field("bypassListenerEffects", &EffectSends::bypassListenerEffects);
    type.Field("bypassReverbZones", &EffectSends::bypassReverbZones);
    type.Field("reverbZoneMix", &EffectSends::reverbZoneMix);
    type.Field("reverbZoneMixCurve", &EffectSends::reverbZoneMixCurve);
}

void AudioListener::HandleEnable() {
    System<AudioSystem>().m_Listeners.emplace_back(this);
}

void AudioListener::HandleDisable() {
    // The listener enabled before this one, if there is any, becomes the last in the list and
    // takes over.
    std::erase(System<AudioSystem>().m_Listeners, Ref(this));
}

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("output", &AudioSource::output);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("mute", &AudioSource::mute);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("priority", &AudioSource::priority);
    type.Field("spatial", &AudioSource::spatial);
    type.Field("effects", &AudioSource::effects);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    // A copy of the pointer, so assigning `clip` later does not disturb the sound in progress.
    m_PlayingClip = clip;
    auto& playing = System<AudioSystem>().m_Playing;
    // `Stop` leaves the entry in the list, so a restarted source may still be there and must not
    // be advanced twice a frame.
    if (std::ranges::find(playing, Ref(this)) == playing.end()) playing.emplace_back(this);
}

void AudioSource::Stop() {
    // The list of playing sources is left alone, because `Advance` can call this while
    // `AudioSystem::Update` iterates over it. The next update drops the entry.
    m_PlayingClip.reset();
    m_Voice.reset();
    m_LastDistance.reset();
    m_Time = 0;
    m_HasBegun = false;
    m_IsPaused = false;
}

void AudioSource::Pause() {
    // An idle source does not become paused, so a later `Play` is not held back.
    m_IsPaused = IsPlaying();
    HoldVoice();
}

void AudioSource::UnPause() {
    m_IsPaused = false;
}

void AudioSource::HandleEnable() {
    if (playOnEnable) Play();
}

void AudioSource::HandleDisable() {
    Stop();
}

void AudioSource::HandlePause(bool paused) {
    // `m_IsPaused` stays as it is: afterwards the next `Advance` resumes the voice, unless the
    // source was paused on its own account.
    if (paused) HoldVoice();
}

/// A source that gets no voice, or loses it, runs on to its end unheard.
void AudioSource::TakeVoice(AudioDevice& device) {
    m_Voice = device.Start(m_PlayingClip->Samples(), m_Heard);
    if (m_Voice) return;

    AudioSource* least = this;
    for (const auto& other : System<AudioSystem>().m_Playing) {
        // Only a strictly higher number gives way: a source at 128 takes the voice of one at 200,
        // but not of another at 128.
        if (other && other->m_Voice && other->priority > least->priority) least = other.Get();
    }
    if (least == this) return;
    // The old voice has to go before the device is asked again, or there would be none free.
    least->m_Voice.reset();
    m_Voice = device.Start(m_PlayingClip->Samples(), m_Heard);
}

/// Until the next `Advance`. It acts at once, because a paused application runs no more frames.
void AudioSource::HoldVoice() {
    m_Heard.paused = true;
    if (m_Voice) m_Voice->Apply(m_Heard);
}

void AudioSource::Advance(float deltaTime, const AudioListener* listener) {
    if (!IsPlaying() || m_IsPaused) return;
    // The frame in which it was paused or asked for has not been heard.
    if (m_HasBegun && !m_Heard.paused) m_Time += deltaTime * m_Heard.pitch;
    if (m_Time >= m_PlayingClip->Length()) {
        if (!loop) return Stop();
        // Keeps the overshoot: 2.1 s into a clip of 2 s goes on at 0.1 s.
        m_Time = Repeat(m_Time, m_PlayingClip->Length());
    }

    // Built anew each frame, which also clears `paused` and so lets a held voice go on. Muting
    // only zeroes the gain; time still passes.
    m_Heard = {.gain = mute ? 0 : Clamp01(volume) * output.Gain(), .pitch = std::max(pitch, MIN_PITCH), .loop = loop};
    Place(deltaTime, listener);

    // The voice starts here rather than in `Play`, so that its attack has the volume that was set after that call.
    if (const auto& device = App().GetHost().audio; device && !m_HasBegun) {
        // Asked for once per `Play`. A later voice would begin at the start of the clip while
        // `m_Time` is already further on.
        TakeVoice(*device);
    } else if (m_Voice) {
        m_Voice->Apply(m_Heard);
    }
    m_HasBegun = true;
}

void AudioSource::Place(float deltaTime, const AudioListener* listener) {
    m_Heard.direction = AngleAxis(90 * Clamp(spatial.pan, -1.0f, 1.0f), UP) * FORWARD;
    if (!listener) return;

    const SceneObject& ears = listener->Object();
    const Vec3 offset = ears.InverseTransformDirection(Object().Position() - ears.Position());
    const float distance = glm::length(offset);
    const float farness = InverseLerp(0, spatial.maxDistance, distance);
    const float blend = Clamp01(EvaluateOr(spatial.blendCurve, farness, spatial.blend));
    // At a blend of 0.5, an attenuation of 0.2 lowers the gain to 0.6 only.
    m_Heard.gain *= Lerp(1.0f, Attenuation(spatial, distance), blend);
    m_Heard.direction = Lerp(m_Heard.direction, Normalized(offset), blend);
    m_Heard.spread = blend * Clamp01(EvaluateOr(spatial.spreadCurve, farness, spatial.spread / 360));

    // The first frame has no earlier distance to compare with, and a frame without duration would
    // divide by zero.
    if (m_LastDistance && deltaTime > 0) {
        const float leavingSpeed = (distance - *m_LastDistance) / deltaTime * spatial.dopplerLevel * blend;
        // Moving away at 34 units a second divides the pitch by 1.1. The clamp keeps the divisor
        // off zero for fast approaches and limits the shift to an octave either way.
        m_Heard.pitch /= Clamp(1 + leavingSpeed / SPEED_OF_SOUND, 0.5f, 2.0f);
    }
    m_LastDistance = distance;
}

void AudioSystem::Update() {
    const AudioListener* listener = m_Listeners.empty() ? nullptr : m_Listeners.back().Get();
    // Done before the loop, which dereferences each entry unchecked.
    std::erase_if(m_Playing, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    for (const auto& source : m_Playing) source->Advance(Time::UnscaledDelta(), listener);
}

}  // namespace engine
