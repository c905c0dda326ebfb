/*
 * Implements the scalar, vector and rotation helpers on top of glm. The 2D and 3D overloads share
 * templates, and the conversions to int all end in one saturating cast. Degenerate input gets a
 * defined answer: directions too short to normalise give an identity rotation, and a zero length
 * repeats to 0.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float TINY_LENGTH = 1e-5f;

// Compares squares, so the root is taken only when the vector is too long. A zero vector fails the
// test and is never divided.
template <class V>
V Shortened(const V& vector, float maxLength) {
    const float squared = glm::dot(vector, vector);
    return squared > maxLength * maxLength ? vector / std::sqrt(squared) * maxLength : vector;
}

template <class V>
V Towards(const V& current, const V& target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero guards the division when `maxStep` is negative, which otherwise steps away
    // from the target.
    return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

/// Rounding can leave an angle a hair under zero, which must read 0 and not 360.
float WrappedDegrees(double radians) {
    const double degrees = radians * 180 / std::numbers::pi;
    // The threshold also keeps the cast below 360: a tinier negative angle plus 360 could round up
    // to 360 as a float.
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN fails both comparisons in `Clamp` and would reach the cast, so it is caught first. 1e12
    // becomes 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

float Repeat(float value, float length) {
    // Repeat(-1, 3) floors -0.33 to -1 and gives 2. A tiny negative value can round to `length`
    // itself, so the upper end is included.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand: about 0.001 near 1000. Against 0 only an exact
    // 0 passes.
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

bool Approximately(const Vec2& a, const Vec2& b) {
    return glm::distance(a, b) < TINY_LENGTH;
}

bool Approximately(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b) < TINY_LENGTH;
}

Vec2 ClampMagnitude(const Vec2& vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampMagnitude(const Vec3& vector, float maxLength) {
    return Shortened(vector, maxLength);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxStep) {
    return Towards(current, target, maxStep);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    return Towards(current, target, maxStep);
}

float Angle(const Vec3& from, const Vec3& to) {
    // Uses both sine and cosine, so the inputs need no normalising and angles near 0 and 180 stay
    // precise, where acos would lose digits.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RAD_TO_DEG;
}

float SignedAngle(const Vec2& from, const Vec2& to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * RAD_TO_DEG;
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * DEG_TO_RAD;
    // The rightmost factor acts first. `ToEuler` relies on this order.
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // `m[2]` is the turned forward axis, and this is its horizontal length. It is never negative,
    // so pitch stays within 90 degrees of level: a pitch of 100 comes back as 80 with yaw and roll
    // of 180.
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = WrappedDegrees(std::atan2(-m[2][1], cosPitch));
    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes all of it.
    if (cosPitch < 1e-5) return {pitch, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, which leaves no sideways axis, so the shortest turn from +z is
    // used.
    if (x == Vec3{}) return FromToRotation(FORWARD, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3{} || b == Vec3{}) return {};
    const float cosine = glm::dot(a, b);
    // Opposite directions make the sum below vanish. Any perpendicular axis serves for the half
    // turn; UP replaces RIGHT when `a` lies near x, where the cross product would shrink to
    // nothing.
    if (cosine < -0.999999f) return AngleAxis(180, glm::cross(a, std::abs(a.x) < 0.9f ? RIGHT : UP));
    // Adding 1 to the cosine halves the angle without trigonometry: for 90 degrees, (1, axis)
    // normalises to a real part of 0.707, the cosine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float Angle(const Quat& a, const Quat& b) {
    const float cosine = std::abs(glm::dot(a, b));
    // A quaternion and its negative are the same rotation, hence the absolute value above. The
    // cutoff keeps acos within its domain and reads angles under about 0.16 degrees as 0.
    return cosine > 0.999999f ? 0 : std::acos(cosine) * 2 * RAD_TO_DEG;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
