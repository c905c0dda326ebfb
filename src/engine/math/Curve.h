#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The cubic from `a` to `d` that `b` and `c` steer.
template <class T>
T EvaluateBezier(const T& a, const T& b, const T& c, const T& d, float t) {
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

class Value;

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< Slope on arrival. An infinite tangent holds the value until the next key.
    float outTangent = 0;
    float inWeight = 1 / 3.0f;  ///< Reach of the tangent, as a share of the time to the neighbouring key.
    float outWeight = 1 / 3.0f;
    bool weighted = false;  ///< The weights count only when this is set.

    bool operator==(const CurveKey&) const = default;
};

/// A function of time through cubic segments, constant before its first key and after its last.
///
/// In content:
///
///     ease_in_out                      from (0, 0) to (1, 1): linear, ease_in, ease_out, ease_in_out, back_in,
///     back_out fade_out                         straight from (0, 1) to (1, 0) bump                             0, up
///     to 1 half-way, and back to 0 1.5                              a constant [0, 1.2, 1]                      values
///     spread evenly over 0 to 1, joined smoothly
///     [[0, 0], [0.2, 1], [1, 0]]       [time, value], joined smoothly; a key may add two tangents, then two weights
///     {linear: [[0, 1], [0.7, 1], [1, 0]]}    either list, joined by straight lines
class Curve {
public:
    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    /// Through (time, value) points in time order, flat at both ends and never overshooting a point.
    static Curve Smooth(std::span<const Vec2> points);
    /// Through (time, value) points in time order, by straight lines.
    static Curve Polyline(std::span<const Vec2> points);
    static Curve FromContent(const Value& value);

    /// 0 when there are no keys.
    float Evaluate(float time) const;

    /// In time order.
    const std::vector<CurveKey>& Keys() const { return m_Keys; }
    void AddKey(const CurveKey& key);
    /// The time of the last key; 0 when there is none.
    float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> m_Keys;
};

/// The slope at `point` that joins its neighbours smoothly without overshooting any of the three.
float SmoothTangent(const Vec2& previous, const Vec2& point, const Vec2& next);

}  // namespace engine
