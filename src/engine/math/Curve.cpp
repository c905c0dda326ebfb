/*
 * Evaluates curves made of keys with tangents, and builds them from points or from content.
 * FromContent takes a preset name, a number, a list of keys or a map with `linear`, and the list
 * forms get missing tangents from Smooth or Polyline. Keys stay sorted by time, which Evaluate
 * needs for its binary search before Interpolate treats the segment as a cubic Bezier.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/content/TypeInfo.h"

namespace engine {
namespace {

constexpr float THIRD = 1 / 3.0f;

float Slope(const Vec2& from, const Vec2& to) {
    // Keys at the same time get a slope of 0 instead of a division by zero.
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

/// Weights bend time as well as value, so the Bezier parameter that reaches `progress` has to be searched for.
float ParameterAt(float progress, float outWeight, float inWeight) {
    // Bisection works because time never runs backwards while both weights lie in 0 to 1. After 22
    // halvings the interval is about 2.4e-7 wide, close to the precision of a float.
    float low = 0;
    float high = 1;
    for (int step = 0; step < 22; ++step) {
        const float middle = (low + high) / 2;
        (EvaluateBezier(0.0f, outWeight, 1 - inWeight, 1.0f, middle) < progress ? low : high) = middle;
    }
    return (low + high) / 2;
}

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    // An infinite tangent on either side makes a step: the value holds until the next key.
    if (time == from.time || std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    const float span = to.time - from.time;
    const float outWeight = from.weighted ? Clamp01(from.outWeight) : THIRD;
    const float inWeight = to.weighted ? Clamp01(to.inWeight) : THIRD;
    float t = (time - from.time) / span;
    // With both weights at a third, time is linear in the Bezier parameter, so the search can be
    // skipped.
    if (from.weighted || to.weighted) t = ParameterAt(t, outWeight, inWeight);

    // Measured from the first key, so that a flat segment is exactly flat.
    const float rise = to.value - from.value;
    // The inner control values lie along the tangents, at each weight's share of the span. For
    // unweighted keys (0, 0) and (1, 1) with an outTangent of 0 and an inTangent of 2, they are 0
    // and 1/3, and time 0.5 gives 0.25.
    return from.value +
           EvaluateBezier(0.0f, from.outTangent * span * outWeight, rise - to.inTangent * span * inWeight, rise, t);
}

Curve ReadPreset(const Value& value) {
    const std::string& name = value.Text();
    if (name == "linear") return Curve::Linear();
    if (name == "ease_in") return Curve({{0, 0}, {1, 1, 2, 2}});
    if (name == "ease_out") return Curve({{0, 0, 2, 2}, {1, 1}});
    if (name == "ease_in_out") return Curve::EaseInOut();
    if (name == "back_in") return Curve({{0, 0}, {1, 1, 4.7f, 4.7f}});
    if (name == "back_out") return Curve({{0, 0, 4.7f, 4.7f}, {1, 1}});
    if (name == "fade_out") return Curve::Linear(0, 1, 1, 0);
    if (name == "bump") return Curve({{0, 0, 4, 4}, {0.5f, 1}, {1, 0, -4, -4}});
    // Digits, signs and the decimal point sort before 'A' in ASCII, so "0.5" goes on to be read as
    // a constant, while a misspelled preset fails here.
    if (name.empty() || name.front() >= 'A') value.Fail("unknown curve '" + name + "'");
    return Curve::Constant(value.As<float>());
}

/// `join` gives tangents to the keys that bring none.
Curve ReadKeys(const Value& list, Curve (*join)(std::span<const Vec2>)) {
    const std::vector<Value> items = list.Items();
    std::vector<std::vector<float>> rows;
    std::vector<Vec2> points;
    for (const Value& item : items) {
        // The row is not added yet, so rows.size() is this item's index. Five bare numbers get the
        // times 0, 0.25, 0.5, 0.75 and 1.
        const float evenTime = InverseLerp(0, static_cast<float>(items.size() - 1), static_cast<float>(rows.size()));
        rows.push_back(item.IsList() ? item.As<std::vector<float>>() : std::vector{evenTime, item.As<float>()});
        const std::vector<float>& row = rows.back();
        if (row.size() != 2 && row.size() != 4 && row.size() != 6) item.Fail("a key has 2, 4 or 6 numbers");
        // Equal times are allowed and make a jump. The order matters below, where rows[i] must
        // still belong to keys[i] after the keys have been sorted.
        if (!points.empty() && row[0] < points.back().x) item.Fail("keys must be in time order");
        points.emplace_back(row[0], row[1]);
    }

    // Tangents are worked out for all points first; rows of 4 or 6 numbers then replace their key
    // with the authored one.
    std::vector<CurveKey> keys = join(points).Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::vector<float>& row = rows[i];
        if (row.size() == 4) keys[i] = {row[0], row[1], row[2], row[3]};
        if (row.size() == 6) keys[i] = {row[0], row[1], row[2], row[3], row[4], row[5], true};
    }
    return Curve(std::move(keys));
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : m_Keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and a jump keeps its direction.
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
        // The ends are flat, which also keeps the neighbor lookups within the span.
        const float tangent = isEnd ? 0 : SmoothTangent(points[i - 1], points[i], points[i + 1]);
        curve.AddKey({points[i].x, points[i].y, tangent, tangent});
    }
    return curve;
}

Curve Curve::Polyline(std::span<const Vec2> points) {
    Curve curve;
    for (size_t i = 0; i < points.size(); ++i) {
        // Both ends of a segment get its own slope, which makes it straight; the two tangents of a
        // key may differ and form a corner.
        const float in = i > 0 ? Slope(points[i - 1], points[i]) : 0;
        const float out = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0;
        curve.AddKey({points[i].x, points[i].y, in, out});
    }
    return curve;
}

Curve Curve::FromContent(const Value& value) {
    if (value.IsScalar()) return ReadPreset(value);
    // An empty value also comes here and gives a curve without keys, which evaluates to 0.
    if (!value.IsMap()) return ReadKeys(value, &Smooth);
    value.AllowOnly({"linear"});
    return ReadKeys(value["linear"], &Polyline);
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    // Finds the first key later than `time`, so the last of several keys at that time starts the
    // segment. Outside the keys, the nearest end value holds.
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
    // At a peak, a dip or the edge of a flat stretch the tangent is flat, so the curve does not
    // overshoot the key.
    if (before * after <= 0) return 0;
    // A cubic stays between its keys as long as no tangent is steeper than three times its chord.
    const float limit = 3 * std::min(std::abs(before), std::abs(after));
    // For (0, 0), (1, 1) and (2, 11) the slopes are 1 and 10. The overall slope of 5.5 is cut to
    // the limit of 3.
    return Clamp(Slope(previous, next), -limit, limit);
}

}  // namespace engine
