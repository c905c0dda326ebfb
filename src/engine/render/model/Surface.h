#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

/// The surfaces that models are made of. Each is centred on the origin unless its points say otherwise.
namespace engine::model {

struct Surface {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };

    /// Winds the triangle to face the way its normals do, and leaves out one without area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins `columns` x `rows` vertices, stored row by row from `first`, into quads.
    void AddGrid(std::uint32_t first, int columns, int rows);
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }

    /// Gives every triangle its own flat normal.
    void Facet();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A point of a 2D line with its outward normal. A sharp corner is two points in one place.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// The outside is on the right of the direction of travel. Gentle corners are shaded smooth and sharp ones stay sharp,
/// unless `rounding` cuts them into arcs of `steps` segments.
Profile MakeProfile(std::span<const Vec2> points, bool closed, float rounding, int steps);
/// Counter-clockwise from one angle to the other; 0 degrees is +x.
Profile MakeArc(Vec2 center, float radius, float from, float to, int steps);

/// Turns (radius, y) points about the y axis, from +z towards +x.
Surface Lathe(const Profile& profile, int sides, float degrees = 360);
Surface Box(Vec3 size, float rounding, int steps);
/// Lies in the xz plane and faces up.
Surface Plane(Vec2 size);
/// An (x, y) outline of either winding, thickened along z, with its edges bevelled by `rounding`.
Surface Extrude(std::vector<Vec2> outline, float depth, float rounding, int steps);
/// A hose with round ends through the points, each segment bent smoothly in `steps` pieces.
Surface Tube(std::span<const Vec3> points, float startRadius, float endRadius, int sides, int steps);

}  // namespace engine::model
