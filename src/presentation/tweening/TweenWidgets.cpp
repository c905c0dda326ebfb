/*
 * Small components that animate the scale or colour of their own object with fixed settings.
 * Describe publishes the settings and callable operations of each by name. Three of them act when
 * enabled: they put the object in its start state or note its scale, then start a tween or
 * schedule a named call after a delay. The disappearing one waits until its Play is called.
 */
#include "presentation/tweening/TweenWidgets.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "presentation/audio/AudioManager.h"

namespace Brackenmill::Animation::DOTweenWidgets {

namespace tween = engine::tween;
using Tarnwell::Audio::AudioManager;

void DoTweenAppear::Describe(engine::TypeInfo<DoTweenAppear>& type) {
    type.Field("m_Duration", &DoTweenAppear::m_Duration);
    type.Field("m_Delay", &DoTweenAppear::m_Delay);
    type.Field("m_FinalScale", &DoTweenAppear::m_FinalScale);
    type.Field("m_StartScale", &DoTweenAppear::m_StartScale);
    type.Field("m_PlaySound", &DoTweenAppear::m_PlaySound);
    type.Field("m_AudioEvent", &DoTweenAppear::m_AudioEvent);
    type.Field("m_Pitch", &DoTweenAppear::m_Pitch);
    type.Operation("PlaySound", &DoTweenAppear::PlaySound);
    type.Operation("SetDuration", &DoTweenAppear::SetDuration);
    type.Operation("SetDelay", &DoTweenAppear::SetDelay);
}

void DoTweenAppear::HandleEnable() {
    // Written at once, so that the object already has its start scale while the delay runs.
    Object().SetLocalScale(m_StartScale);
    // From the start scale itself: the tween of an earlier enabling may still be writing.
    const auto setScale = [&object = Object()](const engine::Vec3& scale) { object.SetLocalScale(scale); };
    // OutBack overshoots before it settles: from 0 to 1, the scale rises a little above 1 and
    // comes back.
    tween::Between(Object(), m_StartScale, m_FinalScale, m_Duration, setScale)
        .Eased(engine::Ease::OutBack)
        .Delayed(m_Delay);
    // Uses the same delay as the tween, so the sound comes as the growth begins and not when the
    // object is enabled.
    if (m_PlaySound) Invoke("PlaySound", m_Delay, [this] { PlaySound(); });
}

void DoTweenAppear::PlaySound() {
    // The event is stored as a plain integer and converted here. Options other than the pitch keep
    // their defaults.
    AudioManager::Play(AudioManager::IntToMainEnum(m_AudioEvent), {.pitch = m_Pitch});
}

void DoTweenDisappear::Describe(engine::TypeInfo<DoTweenDisappear>& type) {
    type.Field("m_Duration", &DoTweenDisappear::m_Duration);
    type.Field("m_Delay", &DoTweenDisappear::m_Delay);
    type.Field("m_FinalScale", &DoTweenDisappear::m_FinalScale);
    type.Field("m_StartScale", &DoTweenDisappear::m_StartScale);
    type.Operation("Play", &DoTweenDisappear::Play);
    type.Operation("SetDuration", &DoTweenDisappear::SetDuration);
    type.Operation("SetDelay", &DoTweenDisappear::SetDelay);
}

// Jumps to the start scale even while the delay still runs. Only the scale changes: the object is
// not disabled at the end.
void DoTweenDisappear::Play() {
    Object().SetLocalScale(m_StartScale);
    tween::Scale(Object(), m_FinalScale, m_Duration).Delayed(m_Delay);
}

void DoTweenColor::Describe(engine::TypeInfo<DoTweenColor>& type) {
    type.Field("m_InitialColor", &DoTweenColor::m_InitialColor);
    type.Field("m_FinalColor", &DoTweenColor::m_FinalColor);
    type.Field("m_Delay", &DoTweenColor::m_Delay);
    type.Field("m_Duration", &DoTweenColor::m_Duration);
    // Play is overloaded, so the cast is needed to pick the form without arguments.
    type.Operation("Play", static_cast<void (DoTweenColor::*)()>(&DoTweenColor::Play));
    type.Operation("SetDuration", &DoTweenColor::SetDuration);
    type.Operation("SetDelay", &DoTweenColor::SetDelay);
}

// Needs a graphic on the same object. The initial colour is visible during the delay, and Play
// sets it once more.
void DoTweenColor::HandleEnable() {
    m_Graphic = GetComponent<engine::Graphic>();
    m_Graphic->SetColor(m_InitialColor);
    Invoke("Play", m_Delay, [this] { Play(); });
}

void DoTweenColor::Play() {
    // Stops an earlier blend first, which could otherwise go on writing its colours over the new
    // one.
    tween::Kill(m_Graphic);
    Play(m_InitialColor, m_FinalColor);
}

// Blends between colours of the caller's choice and leaves the configured ones as they are. It
// uses the configured duration but not the delay.
void DoTweenColor::Play(const engine::Color& startColor, const engine::Color& endColor) {
    // Allows a call before the component was ever enabled, when the graphic has not been looked up
    // yet.
    if (!m_Graphic) m_Graphic = GetComponent<engine::Graphic>();
    m_Graphic->SetColor(startColor);
    tween::BlendColor(*m_Graphic, endColor, m_Duration);
}

void DoTweenPunchScale::Describe(engine::TypeInfo<DoTweenPunchScale>& type) {
    type.Field("m_xPunchValue", &DoTweenPunchScale::m_xPunchValue);
    type.Field("m_yPunchValue", &DoTweenPunchScale::m_yPunchValue);
    type.Field("m_zPunchValue", &DoTweenPunchScale::m_zPunchValue);
    type.Field("m_Duration", &DoTweenPunchScale::m_Duration);
    type.Field("m_Vibrato", &DoTweenPunchScale::m_Vibrato);
    type.Field("m_Elasticity", &DoTweenPunchScale::m_Elasticity);
    type.Field("m_LaunchAtStart", &DoTweenPunchScale::m_LaunchAtStart);
    type.Field("m_Frequence", &DoTweenPunchScale::m_Frequence);
    type.Field("m_Loop", &DoTweenPunchScale::m_Loop);
    type.Field("m_DelayBetweenAnimation", &DoTweenPunchScale::m_DelayBetweenAnimation);
    type.Field("m_DelayAtStart", &DoTweenPunchScale::m_DelayAtStart);
    type.Operation("PunchScale", &DoTweenPunchScale::PunchScale);
    type.Operation("PunchStop", &DoTweenPunchScale::PunchStop);
}

void DoTweenPunchScale::HandleEnable() {
    m_Frequence = std::max(m_Frequence, m_Duration);
    if (m_LaunchAtStart) {
        // Delayed calls outlast a deactivation: without this, each showing would add another loop.
        CancelInvoke("PunchScale");
        Invoke("PunchScale", m_DelayAtStart, [this] { PunchScale(); });
    }
    // Read only while no punch is running. In the middle of one, a resting scale of 1 might read
    // as 1.2, and later punches would build on that.
    if (!m_Punch.IsActive()) originalScale = Object().LocalScale();
}

void DoTweenPunchScale::PunchScale() {
    tween::Kill(Object());
    // The punch just killed may have left the scale off its resting value; starting from there
    // would let the object drift with each repeat.
    Object().SetLocalScale(originalScale);
    // Makes the punch relative to the object's size: a scale of 2 and a punch value of 0.1 give a
    // strength of 0.2 on that axis.
    const engine::Vec3 strength = originalScale * engine::Vec3(m_xPunchValue, m_yPunchValue, m_zPunchValue);
    m_Punch = tween::PunchScale(Object(), strength, m_Duration, m_Vibrato, m_Elasticity);
    // The wait counts from the start of this punch: with a duration of 0.3 and a delay of 1, the
    // object rests for 0.7 seconds. A delay shorter than the duration cuts the punch off.
    if (m_Loop) Invoke("PunchScale", m_DelayBetweenAnimation, [this] { PunchScale(); });
}

void DoTweenPunchScale::PunchStop() {
    // Stays false afterwards: a later PunchScale plays once, and enabling the object again does
    // not bring the loop back.
    m_Loop = false;
    // Also drops a first punch that is still waiting for its start delay.
    CancelAllInvokes();
    tween::Kill(Object());
}

}  // namespace Brackenmill::Animation::DOTweenWidgets
