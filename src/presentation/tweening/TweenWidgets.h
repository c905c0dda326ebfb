#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
}

/// Components that animate their own object with one tween. Durations and delays are seconds.
namespace Brackenmill::Animation::DOTweenWidgets {

/// Scales its object in, with an overshoot, each time it is enabled.
///
///     DoTweenAppear: {m_StartScale: 0, m_Duration: 0.25}
class DoTweenAppear final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DoTweenAppear>& type);

    void PlaySound();

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    float Delay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    engine::Vec3 FinalScale() const { return m_FinalScale; }
    void SetFinalScale(const engine::Vec3& scale) { m_FinalScale = scale; }
    engine::Vec3 StartScale() const { return m_StartScale; }
    void SetStartScale(const engine::Vec3& scale) { m_StartScale = scale; }
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }

private:
    void HandleEnable() override;

    float m_Duration = 0.6f;
    float m_Delay = 0;
    engine::Vec3 m_FinalScale = engine::ONE;
    engine::Vec3 m_StartScale = engine::ONE;
    bool m_PlaySound = false;
    int m_AudioEvent = 1;  ///< A value of the game's audio enum.
    float m_Pitch = 1;
};

/// Scales its object out on request.
///
///     DoTweenDisappear: {m_FinalScale: 0}
class DoTweenDisappear final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DoTweenDisappear>& type);

    void Play();

    void SetDuration(float seconds) { m_Duration = seconds; }
    void SetDelay(float seconds) { m_Delay = seconds; }

private:
    float m_Duration = 0.15f;
    float m_Delay = 0;
    engine::Vec3 m_FinalScale = engine::ONE;
    engine::Vec3 m_StartScale = engine::ONE;
};

/// Blends the graphic of its object from one colour to another each time it is enabled, and on request.
///
///     DoTweenColor: {m_InitialColor: "#23204600", m_FinalColor: "#232046B0", m_Duration: 0.2}
class DoTweenColor final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DoTweenColor>& type);

    /// Starts over from the initial colour.
    void Play();
    /// Adds to a blend that is still running.
    void Play(const engine::Color& startColor, const engine::Color& endColor);

    engine::Color InitialColor() const { return m_InitialColor; }
    void SetInitialColor(const engine::Color& color) { m_InitialColor = color; }
    engine::Color FinalColor() const { return m_FinalColor; }
    void SetFinalColor(const engine::Color& color) { m_FinalColor = color; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    void SetDelay(float seconds) { m_Delay = seconds; }

private:
    void HandleEnable() override;

    engine::Color m_InitialColor = engine::WHITE;
    engine::Color m_FinalColor = engine::BLACK;
    float m_Delay = 0;
    float m_Duration = 1;
    engine::Ref<engine::Graphic> m_Graphic;
};

/// Punches the scale of its object, once or again and again.
///
///     DoTweenPunchScale: {m_xPunchValue: 0.1, m_yPunchValue: 0.1, m_LaunchAtStart: true, m_Loop: true,
///                         m_DelayBetweenAnimation: 1.5}
class DoTweenPunchScale final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DoTweenPunchScale>& type);

    void PunchScale();
    /// Also switches looping off for good.
    void PunchStop();

    float XPunchValue() const { return m_xPunchValue; }
    void SetXPunchValue(float value) { m_xPunchValue = value; }
    float YPunchValue() const { return m_yPunchValue; }
    void SetYPunchValue(float value) { m_yPunchValue = value; }
    float ZPunchValue() const { return m_zPunchValue; }
    void SetZPunchValue(float value) { m_zPunchValue = value; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    int Vibrato() const { return m_Vibrato; }
    void SetVibrato(int vibrato) { m_Vibrato = vibrato; }
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float elasticity) { m_Elasticity = elasticity; }
    bool LaunchAtStart() const { return m_LaunchAtStart; }
    void SetLaunchAtStart(bool launch) { m_LaunchAtStart = launch; }
    float Frequence() const { return m_Frequence; }
    void SetFrequence(float seconds) { m_Frequence = seconds; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float DelayBetweenAnimation() const { return m_DelayBetweenAnimation; }
    void SetDelayBetweenAnimation(float seconds) { m_DelayBetweenAnimation = seconds; }
    float DelayAtStart() const { return m_DelayAtStart; }
    void SetDelayAtStart(float seconds) { m_DelayAtStart = seconds; }

private:
    void HandleEnable() override;

    float m_xPunchValue = 10;  ///< Factors of the resting scale.
    float m_yPunchValue = 10;
    float m_zPunchValue = 10;
    float m_Duration = 0.5f;
    int m_Vibrato = 10;
    float m_Elasticity = 0;  ///< 0 to 1: how far it swings to the other side.
    bool m_LaunchAtStart = false;
    float m_Frequence = 1;  ///< Never below the duration; it times nothing.
    bool m_Loop = false;
    float m_DelayBetweenAnimation = 0;  ///< From the start of one punch to the start of the next.
    float m_DelayAtStart = 0;
    engine::Vec3 originalScale = engine::ONE;
    engine::Tween m_Punch;
};

}  // namespace Brackenmill::Animation::DOTweenWidgets
