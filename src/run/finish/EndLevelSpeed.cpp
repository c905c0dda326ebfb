/*
 * Speeds up the game's time scale for a long walk past the monuments and brings it down again
 * before the end. The target monument and the top speed have to be set first; then the index of
 * each monument passed goes to ShouldLaunchIn and ShouldLaunchOut, which start the phases. Update
 * moves the running phase along its curve, and between the phases the scale rests where the first
 * one left it. The icon follows through OnFastForward.
 */
#include "run/finish/EndLevelSpeed.h"

#include "presentation/audio/AudioManager.h"
#include "run/flow/AudioEvents.h"

namespace sablewing::QXJ {

using Tarnwell::Audio::AudioManager;

namespace {

constexpr float SOUND_FADE_DURATION = 0.25f;

// A curve value of 0 gives minValue and 1 gives maxValue: from 1 to 4, a linear curve at half the
// duration gives 2.5.
float GetCurveValue(float minValue, float maxValue, float duration, float timer, const engine::Curve& curve) {
    return engine::Lerp(minValue, maxValue, curve.Evaluate(timer / duration));
}

/// One frame of a phase. Its last frame reads the curve just past the end.
void Advance(float& timer, float duration, float fastest, const engine::Curve& curve) {
    if (timer > duration) return;
    timer += engine::Time::Delta();
    // Both phases run from the base scale to the fastest; slowing down comes from a falling curve.
    // With 3 reached and the curve at 0.75, the scale is 1 + 0.75 * 2 = 2.5.
    engine::Time::SetScale(GetCurveValue(EndLevelSpeed::BASE_TIME_SCALE, fastest, duration, timer, curve));
}

}  // namespace

void EndLevelSpeed::Describe(engine::TypeInfo<EndLevelSpeed>& type) {
    type.Field("m_MinObjectiveToLaunchEase", &EndLevelSpeed::m_MinObjectiveToLaunchEase);
    type.Field("m_LaunchEaseInAt", &EndLevelSpeed::m_LaunchEaseInAt);
    type.Field("m_EaseInCurve", &EndLevelSpeed::m_EaseInCurve);
    type.Field("m_EaseInDuration", &EndLevelSpeed::m_EaseInDuration);
    type.Field("m_EaseOutCurve", &EndLevelSpeed::m_EaseOutCurve);
    type.Field("m_EaseOutDuration", &EndLevelSpeed::m_EaseOutDuration);
    type.Field("m_LaunchEaseOutBeforeLastObjective", &EndLevelSpeed::m_LaunchEaseOutBeforeLastObjective);
    type.Field("m_TimeScaleMaxValue", &EndLevelSpeed::m_TimeScaleMaxValue);
}

void EndLevelSpeed::SetMaxTimeScaleValue(int indexToReach, int indexMax) {
    // The cast keeps the share from being an integer division, which would give 0 for each index
    // below indexMax. With a maximum of 4, monument 8 of 12 gives 1 + 3 * 8 / 12 = 3.
    m_TargetTimeScale = engine::Lerp(BASE_TIME_SCALE, m_TimeScaleMaxValue, static_cast<float>(indexToReach) / indexMax);
}

void EndLevelSpeed::ShouldLaunchIn(int index) {
    // Where both phases fall on the same monument, slowing down wins and the speed-up does not
    // begin.
    if (CanLaunchOut(index) || index != m_LaunchEaseInAt || m_LaunchEaseIn) return;
    AudioManager::Play(AudioEvents::SpeedUp);
    m_LaunchEaseIn = true;
    OnFastForward.Raise(true);
}

void EndLevelSpeed::ShouldLaunchOut(int index) {
    if (!CanLaunchOut(index)) return;
    // Ends the first phase even if its curve is unfinished; otherwise both would write the time
    // scale in the same frame.
    m_LaunchEaseIn = false;
    m_LaunchEaseOut = true;
    OnFastForward.Raise(false);
    AudioManager::Stop(AudioEvents::SpeedUp, SOUND_FADE_DURATION);
    // Takes the scale as it is now, not the target, so that a speed-up cut short slows down from
    // where it got to, without a jump.
    m_TimeScaleReached = engine::Time::Scale();
}

void EndLevelSpeed::Update() {
    if (!ShouldEase()) return;
    if (m_LaunchEaseIn) Advance(m_TimerEaseIn, m_EaseInDuration, m_TargetTimeScale, m_EaseInCurve);
    if (m_LaunchEaseOut) Advance(m_TimerEaseOut, m_EaseOutDuration, m_TimeScaleReached, m_EaseOutCurve);
}

void EndLevelSpeed::HandleDestroy() {
    // A level that goes in the middle of the fast-forward must not leave the game at its speed.
    if (m_LaunchEaseIn || m_LaunchEaseOut) engine::Time::SetScale(BASE_TIME_SCALE);
}

void FastForwardUI::Describe(engine::TypeInfo<FastForwardUI>& type) {
    type.Field("m_FastForwardUI", &FastForwardUI::m_FastForwardUI);
}

void FastForwardUI::HandleEnable() {
    // The event tells only of changes, so the icon needs a known state to begin from.
    Show(false);
    EndLevelSpeed::OnFastForward.Subscribe(this, &FastForwardUI::Show);
}

void FastForwardUI::HandleDisable() {
    EndLevelSpeed::OnFastForward.Unsubscribe(this, &FastForwardUI::Show);
}

}  // namespace sablewing::QXJ
