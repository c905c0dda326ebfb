/*
 * Schedules a button's whole show at once, giving each tween its own delay, so no step waits for a
 * callback from the one before. Enabling hides the shine and sets a timer, the timer runs
 * PlaySequence, and that sets the timer again when looping. Disabling ends both the tweens and the
 * timer.
 */
#include "presentation/buttons/ButtonAnimation.h"

#include "engine/tween/Tweens.h"

namespace Brackenmill::UI::ButtonAnimation {
namespace {

namespace tween = engine::tween;

/// Seconds in which the sparkle grows, and in which it shrinks.
constexpr float SPARKLE_SCALE_DURATION = 0.5f;

}  // namespace

void ButtonAnimation::Describe(engine::TypeInfo<ButtonAnimation>& type) {
    type.Field("m_DelayBetweenLoop", &ButtonAnimation::m_DelayBetweenLoop);
    type.Field("m_DelayBeforeStart", &ButtonAnimation::m_DelayBeforeStart);
    type.Field("m_ShouldLoop", &ButtonAnimation::m_ShouldLoop);
    type.Field("m_ShinyEffectDuration", &ButtonAnimation::m_ShinyEffectDuration);
    type.Field("m_SparkleRotationSpeed", &ButtonAnimation::m_SparkleRotationSpeed);
    type.Field("m_SparkleRotationTime", &ButtonAnimation::m_SparkleRotationTime);
    type.Field("m_SparkleSizeToReach", &ButtonAnimation::m_SparkleSizeToReach);
    type.Field("m_SparkleApparitionDelay", &ButtonAnimation::m_SparkleApparitionDelay);
    type.Field("m_ButtonBumpScaleFactor", &ButtonAnimation::m_ButtonBumpScaleFactor);
    type.Field("m_StartButtonScale", &ButtonAnimation::m_StartButtonScale);
    type.Field("m_ButtonBumpTiming", &ButtonAnimation::m_ButtonBumpTiming);
    type.Field("m_ShinyEffect", &ButtonAnimation::m_ShinyEffect);
    type.Field("m_Sparkle", &ButtonAnimation::m_Sparkle);
    type.Field("m_StartPos", &ButtonAnimation::m_StartPos);
    type.Field("m_EndPos", &ButtonAnimation::m_EndPos);
    type.Operation("PlaySequence", &ButtonAnimation::PlaySequence);
}

void ButtonAnimation::HandleEnable() {
    m_ShinyEffect->SetActive(false);
    PlayAfter(m_DelayBeforeStart);
}

void ButtonAnimation::HandleDisable() {
    tween::Kill(m_ShinyEffect);
    tween::Kill(m_Sparkle);
    tween::Kill(Object());
    // Without this a pending PlaySequence could still start on a disabled button.
    CancelAllInvokes();
}

void ButtonAnimation::PlayAfter(float delay) {
    Invoke("PlaySequence", delay, [this] { PlaySequence(); });
}

void ButtonAnimation::PlaySequence() {
    // Even halves go to the enlarged scale and odd ones back to the start scale. With a timing of
    // 0.1 they begin at 0, 0.1, 0.2 and 0.3 seconds.
    for (int half = 0; half < 4; ++half) {
        const engine::Vec3 scale = m_StartButtonScale * (half % 2 == 0 ? m_ButtonBumpScaleFactor : 1);
        tween::Scale(Object(), scale, m_ButtonBumpTiming).Delayed(m_ButtonBumpTiming * static_cast<float>(half));
    }

    m_ShinyEffect->SetActive(true);
    // The last round left the shine at the end position, so each round puts it back first.
    m_ShinyEffect->SetPosition(m_StartPos->Position());
    tween::Move(*m_ShinyEffect, m_EndPos->Position(), m_ShinyEffectDuration);

    const float sparkleStart = m_SparkleApparitionDelay + 3 * m_ButtonBumpTiming;
    m_Sparkle->SetRotation(engine::Quat());
    tween::Rotate(*m_Sparkle, engine::FORWARD * m_SparkleRotationSpeed, m_SparkleRotationTime).Delayed(sparkleStart);
    tween::Scale(*m_Sparkle, m_SparkleSizeToReach, SPARKLE_SCALE_DURATION).Delayed(sparkleStart);
    // By default the sparkle grows from 0.8 to 1.3 seconds and shrinks from 1.3. A delay under
    // SPARKLE_SCALE_DURATION would let the two scale tweens overlap.
    tween::Scale(*m_Sparkle, 0.0f, SPARKLE_SCALE_DURATION).Delayed(sparkleStart + m_SparkleApparitionDelay);

    // By default the next round comes 1 + 0.8 + 0 = 1.8 seconds after this one began, just as the
    // sparkle is gone.
    if (m_ShouldLoop) PlayAfter(m_ShinyEffectDuration + sparkleStart + m_DelayBetweenLoop);
}

}  // namespace Brackenmill::UI::ButtonAnimation
