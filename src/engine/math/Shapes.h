/*
 * Small value types for rectangles, boxes, rays and planes. A rectangle stores a corner and its
 * size, while a box stores its centre and half its size, which turns containment and overlap into
 * one comparison per axis. The `FromCorners` functions convert from the corner form and expect
 * `min` not to exceed `max`.
 */
#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {

/// In content: [x, y, width, height].
struct Rect {
    Vec2 min;
    Vec2 size;

    static Rect FromCorners(const Vec2& min, const Vec2& max) { return {min, max - min}; }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    // The far edges are excluded, so a point on the border of two adjoining rectangles belongs to
    // one of them. `Bounds` includes all its faces.
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    static Bounds FromCorners(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    bool Contains(const Vec3& point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }
    bool Intersects(const Bounds& other) const {
        // Boxes overlap when their centres are no further apart on each axis than both extents
        // together; touching counts.
        return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    /// The box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        // Absolute columns add up each axis's greatest reach, without visiting eight corners.
        // Extents of 1 turned 45 degrees about y reach 0.707 + 0.707 = 1.414 along x. The w
        // component is dropped, so the matrix must be affine.
        return {Vec3(matrix * Vec4(center, 1)), glm::abs(Vec3(matrix[0])) * extents.x +
                                                    glm::abs(Vec3(matrix[1])) * extents.y +
                                                    glm::abs(Vec3(matrix[2])) * extents.z};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = UP;
    Vec3 point;

    /// How far along the ray it meets the plane, if it does.
    std::optional<float> Raycast(const Ray& ray) const {
        const float slope = glm::dot(ray.direction, normal);
        if (std::abs(slope) < 1e-7f) return std::nullopt;
        const float distance = glm::dot(point - ray.origin, normal) / slope;
        // A plane behind the ray or through its origin is no hit. Either side of the plane can be
        // struck.
        return distance > 0 ? std::optional(distance) : std::nullopt;
    }
};

}  // namespace engine
