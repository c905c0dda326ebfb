/*
 * Swings the pointer as knobs pass and plays a sound at each new contact. The wheel's rotating
 * event pushes the tick aside, and `Update` lets it fall back once no knob touches. Both measure
 * the wheel's angle afresh through `DistanceToKnob`.
 */
#include "meta/fortune_wheel/Tick.h"

#include "meta/fortune_wheel/FortuneWheel.h"
#include "presentation/audio/AudioManager.h"

namespace Tarnwell::FortuneWheel {

using Audio::AudioManager;

void Tick::Describe(engine::TypeInfo<Tick>& type) {
    type.Field("m_Wheel", &Tick::m_Wheel);
    type.Field("m_KnobSize", &Tick::m_KnobSize);
    type.Field("m_GravityForce", &Tick::m_GravityForce);
    type.Field("m_HitSoundEvent", &Tick::m_HitSoundEvent);
}

void Tick::HandleCreate() {
    m_Wheel->OnWheelRotating.Subscribe(this, &Tick::ManageKnobCollision);
}

void Tick::Update() {
    const bool touches = std::abs(DistanceToKnob()) < m_KnobSize;
    if (touches && !m_CollidesWithKnob) AudioManager::Play(AudioManager::IntToMainEnum(m_HitSoundEvent));
    m_CollidesWithKnob = touches;
    // Falls only when free, so a knob that stops under the tick holds it aside. From 45 degrees at
    // 350 a second, the fall takes about 0.13 seconds.
    if (!touches) SetAngle(engine::MoveTowards(m_Angle, 0, m_GravityForce * engine::Time::Delta()));
}

void Tick::ManageKnobCollision(float step) {
    constexpr float MAX_DEFLECTION = 45;
    const float distance = DistanceToKnob();
    if (std::abs(distance) >= m_KnobSize) return;
    // Runs from 0 to 1 as the distance goes from -`m_KnobSize` to +`m_KnobSize`. At size 10 and
    // distance -5 it is 0.25, so the tick stands at -11.25, or at 33.75 if it leans the other way.
    const float passed = (distance + m_KnobSize) / (2 * m_KnobSize);
    // The direction of the step picks the side only for an upright tick. A leaning one keeps its
    // side, so turning back under a knob does not flip it over.
    const bool leansPositive = m_Angle > 0 || (m_Angle == 0 && step < 0);
    SetAngle(MAX_DEFLECTION * (leansPositive ? 1 - passed : -passed));
}

float Tick::DistanceToKnob() const {
    const float width = m_Wheel->SlotWidth();
    const float beyond = std::fmod(m_Wheel->Object().EulerAngles().z, width);
    // Picks the nearer knob. With slots of 45 degrees, a wheel at 40 gives -5, a knob still to
    // come, and at 50 gives 5, one that has passed.
    return beyond > width / 2 ? beyond - width : beyond;
}

void Tick::SetAngle(float angle) {
    m_Angle = angle;
    Object().SetEulerAngles({0, 0, angle});
}

}  // namespace Tarnwell::FortuneWheel
