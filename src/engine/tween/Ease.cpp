/*
 * Turns the share of time that has passed into the share of the way, by a curve if there is one
 * and otherwise by a named formula. Each family has one function for the range 0 to 1, and `Out`
 * and `InOut` derive the other two eases from it, so a change to that function changes all three.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace engine {
namespace {

// Each family is written as its "in" form; the other two are mirrored from it.
float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// 1023 is 2^10 - 1, so the result runs from exactly 0 to exactly 1.
float Expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Negative until t reaches PULL / (PULL + 1), about 0.63.
float Back(float t) {
    constexpr float PULL = 1.70158f;  // Overshoots by a tenth.
    return t * t * ((PULL + 1) * t - PULL);
}

/// Four arcs, each half as long and a quarter as high as the one after it.
float Bounce(float t) {
    const float fromEnd = (1 - t) * 2.75f;
    if (fromEnd < 1) return 1 - Quad(fromEnd);
    float start = 1;
    float width = 1;
    // At t = 0.2, `fromEnd` is 2.2: the arc from 1 to 2 is passed, and the one from 2 to 2.5 gives
    // 0.0625 - 0.0025 = 0.06. The width limit keeps rounding near t = 0 from stepping past the
    // last arc.
    while (fromEnd > start + width && width > 0.25f) {
        start += width;
        width /= 2;
    }
    return Quad(width / 2) - Quad(fromEnd - start - width / 2);
}

template <class In>
float Out(In in, float t) {
    return 1 - in(1 - t);
}

// Both halves meet at 0.5. With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Easing::operator()(float time) const {
    if (m_Curve) return m_Curve->Evaluate(time * m_Curve->EndTime());
    // Makes both ends exact, which the elastic formula is not at 0. Writers compare the progress
    // with 1 to hit their end value.
    if (time <= 0 || time >= 1) return Clamp01(time);

    // The phase asin(1 / amplitude) makes the wave end at 1. It has no value for amplitudes below
    // 1, hence the lower bound.
    const auto elastic = [this](float t) {
        const float amplitude = std::max(m_Amplitude, 1.0f);
        const float angle = (1 - t) * 2 * PI / std::max(m_Period, 1e-3f);
        return amplitude * std::exp2(10 * (t - 1)) * std::sin(std::asin(1 / amplitude) - angle);
    };

    // clang-format off
    switch (m_Ease) {
        case Ease::Linear:       return time;
        case Ease::InSine:       return Sine(time);
        case Ease::OutSine:      return Out(Sine, time);
        case Ease::InOutSine:    return InOut(Sine, time);
        case Ease::InQuad:       return Quad(time);
        case Ease::OutQuad:      return Out(Quad, time);
        case Ease::InOutQuad:    return InOut(Quad, time);
        case Ease::InCubic:      return Cubic(time);
        case Ease::OutCubic:     return Out(Cubic, time);
        case Ease::InOutCubic:   return InOut(Cubic, time);
        case Ease::InExpo:       return Expo(time);
        case Ease::OutExpo:      return Out(Expo, time);
        case Ease::InOutExpo:    return InOut(Expo, time);
        case Ease::InCirc:       return Circ(time);
        case Ease::OutCirc:      return Out(Circ, time);
        case Ease::InOutCirc:    return InOut(Circ, time);
        case Ease::InElastic:    return elastic(time);
        case Ease::OutElastic:   return Out(elastic, time);
        case Ease::InOutElastic: return InOut(elastic, time);
        case Ease::InBack:       return Back(time);
        case Ease::OutBack:      return Out(Back, time);
        case Ease::InOutBack:    return InOut(Back, time);
        case Ease::InBounce:     return Bounce(time);
        case Ease::OutBounce:    return Out(Bounce, time);
        case Ease::InOutBounce:  return InOut(Bounce, time);
    }
    // clang-format on
    return time;
}

}  // namespace engine
