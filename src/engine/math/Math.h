#pragma once

#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. Vectors start as zero, rotations as identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Vec3 ONE{1, 1, 1};

/// Unlike std::clamp this is defined when `low` exceeds `high`: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, held in [0, 1]; 0 for an empty span.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Truncates and saturates; NaN gives 0. A plain cast would be undefined for those.
int ToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// Wraps into [0, length].
float Repeat(float value, float length);

bool Approximately(float a, float b);
/// Closer than 1e-5.
bool Approximately(const Vec2& a, const Vec2& b);
bool Approximately(const Vec3& a, const Vec3& b);

/// Zero for a vector no longer than 1e-5.
inline Vec2 Normalized(const Vec2& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2{};
}
inline Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3{};
}
Vec2 ClampMagnitude(const Vec2& vector, float maxLength);
Vec3 ClampMagnitude(const Vec3& vector, float maxLength);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxStep);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);

/// One step of `SmoothDamp` for one smoothing time and frame, to be taken for many values alike: a chain of followers
/// pays for the spring's constants once.
class SmoothDampStep {
public:
    /// For a `deltaTime` above 0.
    SmoothDampStep(float smoothTime, float deltaTime)
        : m_Time(smoothTime > 0.0001f ? smoothTime : 0.0001f), m_Omega(2 / m_Time), m_Delta(deltaTime) {
        const float x = m_Omega * deltaTime;
        m_Decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    }

    template <class V>
    V operator()(const V& current, const V& target, V& velocity, float maxSpeed = INFINITE) const {
        V change = current - target;
        // No length is over an infinite limit, so the usual call skips the measuring.
        if (maxSpeed != INFINITE) change = Shortened(change, maxSpeed * m_Time);
        const V pull = (velocity + m_Omega * change) * m_Delta;
        velocity = (velocity - m_Omega * pull) * m_Decay;
        const V result = current - change + (change + pull) * m_Decay;
        if (glm::dot(target - current, result - target) <= 0) return result;
        velocity = V{};
        return target;
    }

private:
    template <class V>
    static V Shortened(const V& vector, float maxLength) {
        const float squared = glm::dot(vector, vector);
        return squared > maxLength * maxLength ? vector / std::sqrt(squared) * maxLength : vector;
    }

    float m_Time;
    float m_Omega;
    float m_Delta;
    float m_Decay;
};

/// One step of a critically damped spring that never overshoots. A `smoothTime` or `deltaTime` of 0 is safe.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = INFINITE) {
    return deltaTime <= 0 ? current : SmoothDampStep(smoothTime, deltaTime)(current, target, velocity, maxSpeed);
}
inline Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                       float maxSpeed = INFINITE) {
    return deltaTime <= 0 ? current : SmoothDampStep(smoothTime, deltaTime)(current, target, velocity, maxSpeed);
}

float Angle(const Vec3& from, const Vec3& to);
/// Counter-clockwise is positive.
float SignedAngle(const Vec2& from, const Vec2& to);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = UP);
Quat FromToRotation(const Vec3& from, const Vec3& to);
float Angle(const Quat& a, const Quat& b);
/// The normalised blend, the short way round.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float t);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
