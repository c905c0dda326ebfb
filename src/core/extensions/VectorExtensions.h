/*
 * Small vector helpers: replacing one component, picking two out of three, turning in the plane
 * and averaging positions.
 */
#pragma once

#include <iterator>

#include "engine/math/Math.h"

/// All give a copy.
namespace VectorExtensions {

constexpr engine::Vec3 SetX(const engine::Vec3& v, float value) {
    return {value, v.y, v.z};
}
constexpr engine::Vec3 SetY(const engine::Vec3& v, float value) {
    return {v.x, value, v.z};
}
constexpr engine::Vec3 SetZ(const engine::Vec3& v, float value) {
    return {v.x, v.y, value};
}
constexpr engine::Vec2 SetX(const engine::Vec2& v, float value) {
    return {value, v.y};
}
constexpr engine::Vec2 SetY(const engine::Vec2& v, float value) {
    return {v.x, value};
}

constexpr engine::Vec2 xy(const engine::Vec3& v) {
    return {v.x, v.y};
}
// The result's y holds the input's z, so a position on the ground plane can be handled in two
// dimensions.
constexpr engine::Vec2 xz(const engine::Vec3& v) {
    return {v.x, v.z};
}
constexpr engine::Vec2 yz(const engine::Vec3& v) {
    return {v.y, v.z};
}

/// Counter-clockwise.
inline engine::Vec2 Rotate(const engine::Vec2& v, float degrees) {
    // The trigonometric functions take radians. Turning (1, 0) by 90 degrees gives about (0, 1).
    const float sin = std::sin(degrees * engine::DEG_TO_RAD);
    const float cos = std::cos(degrees * engine::DEG_TO_RAD);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// The mean; not a number when there are none.
template <class Positions>
engine::Vec3 GetCenterPosition(const Positions& positions) {
    // Adds up every position, then divides by the count: (0, 0, 0) and (2, 4, 6) give (1, 2, 3).
    engine::Vec3 sum;
    for (const engine::Vec3& position : positions) sum += position;
    return sum / static_cast<float>(std::size(positions));
}

}  // namespace VectorExtensions
