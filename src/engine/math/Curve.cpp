#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float THIRD = 1 / 3.0f;

float Slope(const Vec2& from, const Vec2& to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

float Bezier(float a, float b, float c, float d, float t) {
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

/// Weights bend time as well as value, so the Bezier parameter that reaches `progress` has to be searched for.
float ParameterAt(float progress, float outWeight, float inWeight) {
    float low = 0;
    float high = 1;
    for (int step = 0; step < 22; ++step) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < progress ? low : high) = middle;
    }
    return (low + high) / 2;
}

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    if (time == from.time || std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    const float span = to.time - from.time;
    const float outWeight = from.weighted ? Clamp01(from.outWeight) : THIRD;
    const float inWeight = to.weighted ? Clamp01(to.inWeight) : THIRD;
    float t = (time - from.time) / span;
    if (from.weighted || to.weighted) t = ParameterAt(t, outWeight, inWeight);

    // Measured from the first key, so that a flat segment is exactly flat.
    const float rise = to.value - from.value;
    return from.value + Bezier(0, from.outTangent * span * outWeight, rise - to.inTangent * span * inWeight, rise, t);
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : m_Keys(std::move(keys)) {
    std::ranges::stable_sort(m_Keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float value) {
    return Linear(0, value, 1, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const Vec2 points[] = {{startTime, startValue}, {endTime, endValue}};
    return Polyline(points);
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Smooth(std::span<const Vec2> points) {
    Curve curve;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool isEnd = i == 0 || i + 1 == points.size();
        const float tangent = isEnd ? 0 : SmoothTangent(points[i - 1], points[i], points[i + 1]);
        curve.AddKey({points[i].x, points[i].y, tangent, tangent});
    }
    return curve;
}

Curve Curve::Polyline(std::span<const Vec2> points) {
    Curve curve;
    for (size_t i = 0; i < points.size(); ++i) {
        const float in = i > 0 ? Slope(points[i - 1], points[i]) : 0;
        const float out = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0;
        curve.AddKey({points[i].x, points[i].y, in, out});
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &CurveKey::time);
    if (next == m_Keys.begin()) return next->value;
    if (next == m_Keys.end()) return m_Keys.back().value;
    return Interpolate(*(next - 1), *next, time);
}

void Curve::AddKey(const CurveKey& key) {
    m_Keys.insert(std::ranges::upper_bound(m_Keys, key.time, {}, &CurveKey::time), key);
}

float SmoothTangent(const Vec2& previous, const Vec2& point, const Vec2& next) {
    const float before = Slope(previous, point);
    const float after = Slope(point, next);
    if (before * after <= 0) return 0;
    // A cubic stays between its keys as long as no tangent is steeper than three times its chord.
    const float limit = 3 * std::min(std::abs(before), std::abs(after));
    return Clamp(Slope(previous, next), -limit, limit);
}

}  // namespace engine
