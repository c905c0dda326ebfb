/*
 * Generates the vertices and triangles of the basic shapes. Points become a profile, a path with a
 * normal at each point; the profile is swept into rows of vertices, and `AddGrid` joins the rows.
 * `AddTriangle` turns each triangle to agree with its vertices' normals and leaves out those
 * without area, so generators may repeat points and ignore winding, but must add the vertices with
 * their normals first.
 */
#include "engine/render/model/Surface.h"

#include <algorithm>
#include <numeric>

namespace engine::model {
namespace {

constexpr float SMOOTH_CORNER_COSINE = 0.76f;  ///< Corners that turn less than about 40 degrees are shaded smooth.

// For an outline that runs counter-clockwise, or a profile that runs upward, this side is the
// outside: (0, 1) gives (1, 0).
Vec2 RightOf(Vec2 direction) {
    return Normalized(Vec2(direction.y, -direction.x));
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void AddCorner(Profile& profile, Vec2 before, Vec2 corner, Vec2 after, float rounding, int steps) {
    const Vec2 in = corner - before;
    const Vec2 out = after - corner;
    // The dot product of the two normals is the cosine of the turn; a right angle gives 0 and
    // stays a corner.
    if (glm::dot(RightOf(in), RightOf(out)) > SMOOTH_CORNER_COSINE) {
        profile.push_back({corner, Normalized(RightOf(in) + RightOf(out))});
    } else if (rounding <= 0 || steps == 0) {
        // One point with two normals makes a hard edge; the strip between them has no area and is
        // dropped by `AddTriangle`.
        profile.push_back({corner, RightOf(in)});
        profile.push_back({corner, RightOf(out)});
    } else {
        // `rounding` is a distance along the edges, not a radius. At most half an edge is used, so
        // that the curves at its two ends cannot overlap: an edge of 1 with a rounding of 0.8
        // gives up 0.5.
        const Vec2 from = corner - ClampMagnitude(in * 0.5f, rounding);
        const Vec2 to = corner + ClampMagnitude(out * 0.5f, rounding);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic curve with the corner as its control point; at t = 0.5 the corner has
            // half the weight.
            profile.push_back(
                {Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t), Normalized(Lerp(RightOf(in), RightOf(out), t))});
        }
    }
}

/// Fills a counter-clockwise outline by clipping its ears.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    // Indices of the points not yet cut off. Each ear removes one, so a square gives 2 triangles.
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const std::uint32_t corners[] = {left[(at + left.size() - 1) % left.size()], left[at],
                                         left[(at + 1) % left.size()]};
        const Vec2 a = outline[corners[0]];
        const Vec2 b = outline[corners[1]];
        const Vec2 c = outline[corners[2]];
        const auto isInside = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            // A point that coincides with a corner does not block the ear, but one on an edge
            // does.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const bool isEar = Cross(b - a, c - b) > 0 && std::ranges::none_of(left, isInside);
        // An outline that crosses itself runs out of ears; clipping anyway makes sure that the loop ends.
        if (isEar || ++misses > left.size()) {
            triangles.insert(triangles.end(), std::begin(corners), std::end(corners));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

Vec3 CatmullRom(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    // Passes through b at t = 0 and c at t = 1; a and d only shape the bend, so spans join without
    // gaps.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 ab = vertices[b].position - vertices[a].position;
    const Vec3 ac = vertices[c].position - vertices[a].position;
    const Vec3 face = glm::cross(ab, ac);
    // Measured against the squared sides, so the limit does not depend on the size of the shape.
    // Such triangles arise where a row shrinks to one point, as at the poles of a sphere.
    if (glm::length(face) <= 1e-5f * (glm::dot(ab, ab) + glm::dot(ac, ac))) return;
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Expects the vertices row by row from `first`. With 3 columns and `first` 0, the cell at vertex 1
// is passed on as 1 2 4 and 2 5 4. Fewer than two rows or columns add nothing.
void Surface::AddGrid(std::uint32_t first, int columns, int rows) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t corner = first + row * columns + column;
            AddTriangle(corner, corner + 1, corner + columns);
            AddTriangle(corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void Surface::Facet() {
    std::vector<Vertex> flat;
    for (const std::uint32_t index : indices) flat.push_back(vertices[index]);
    for (std::size_t i = 0; i < flat.size(); i += 3) {
        // Points to the side of the old normals, since `AddTriangle` has ordered the corners.
        const Vec3 face = glm::cross(flat[i + 1].position - flat[i].position, flat[i + 2].position - flat[i].position);
        flat[i].normal = flat[i + 1].normal = flat[i + 2].normal = glm::normalize(face);
    }
    vertices = std::move(flat);
    std::iota(indices.begin(), indices.end(), 0);
}

Profile MakeProfile(std::span<const Vec2> points, bool closed, float rounding, int steps) {
    Profile profile;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = points[(i + count - 1) % count];
        const Vec2 after = points[(i + 1) % count];
        // An open end has only one edge, whose normal it takes; the neighbour found by wrapping
        // around is not used.
        if (!closed && i == 0) {
            profile.push_back({points[i], RightOf(after - points[i])});
        } else if (!closed && i + 1 == count) {
            profile.push_back({points[i], RightOf(points[i] - before)});
        } else {
            AddCorner(profile, before, points[i], after, rounding, steps);
        }
    }
    // The first entry again, so that a grid over the profile closes. A square with hard corners
    // has 9 entries.
    if (closed) profile.push_back(profile.front());
    return profile;
}

// Angles are in degrees, counter-clockwise from +x, so -90 to 90 runs upward. Gives `steps` + 1
// points; `steps` must be above 0, as it divides.
Profile MakeArc(Vec2 center, float radius, float from, float to, int steps) {
    Profile profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(from, to, static_cast<float>(step) / steps) * DEG_TO_RAD;
        const Vec2 normal(std::cos(angle), std::sin(angle));
        profile.push_back({center + normal * radius, normal});
    }
    return profile;
}

Surface Lathe(const Profile& profile, int sides, float degrees) {
    Surface surface;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const auto& [point, normal] = profile[row];
        // One column more than sides: at a full turn the last lies on the first but has a u of 1
        // instead of 0, so the texture does not run backward across the seam.
        for (int side = 0; side <= sides; ++side) {
            const Vec2 uv(static_cast<float>(side) / sides, static_cast<float>(row) / (profile.size() - 1));
            // The sweep starts at +z and, for positive degrees, turns toward +x.
            const Vec3 outward(std::sin(uv.x * degrees * DEG_TO_RAD), 0, std::cos(uv.x * degrees * DEG_TO_RAD));
            surface.vertices.push_back({outward * point.x + UP * point.y, outward * normal.x + UP * normal.y, uv});
        }
    }
    surface.AddGrid(0, sides + 1, static_cast<int>(profile.size()));
    return surface;
}

Surface Box(Vec3 size, float rounding, int steps) {
    const Vec3 half = size * 0.5f;
    // At most half the thinnest side: a size of (1, 1, 0.2) allows 0.1.
    rounding = std::min({rounding, half.x, half.y, half.z});
    Surface surface;
    if (rounding <= 0 || steps == 0) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.0f, 1.0f}) {
                const std::uint32_t first = surface.NextIndex();
                for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                    Vec3 normal;
                    normal[axis] = side;
                    Vec3 corner = normal;
                    corner[axis == 0 ? 2 : 0] = uv.x * 2 - 1;
                    corner[axis == 1 ? 2 : 1] = uv.y * 2 - 1;
                    surface.vertices.push_back({corner * half, normal, uv});
                }
                surface.AddGrid(first, 2, 2);
            }
        }
        return surface;
    }

    // A ball cut into eight, with the pieces pulled out to the corners.
    const int columns = 4 * (steps + 1) + 1;
    const int rows = 2 * (steps + 1);
    for (int row = 0; row < rows; ++row) {
        const int upper = row / (steps + 1);
        // The equator is used twice: with 2 steps, rows 2 and 3 both lie at latitude 0, one for
        // the lower corners and one for the upper. The strip between them becomes the flat sides.
        const float latitude = (static_cast<float>(row - upper) / steps - 1) * PI / 2;
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / (steps + 1);
            const float longitude = static_cast<float>(column - quarter) / steps * PI / 2;
            const Vec3 normal(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                              std::cos(latitude) * std::cos(longitude));
            // Quarters 0 to 3 go to the corners (+x, +z), (+x, -z), (-x, -z) and (-x, +z); quarter
            // 4, the closing column, is quarter 0 again.
            const Vec3 corner(quarter % 4 < 2 ? 1 : -1, upper ? 1 : -1, (quarter + 1) % 4 < 2 ? 1 : -1);
            const Vec3 position = corner * (half - rounding) + normal * rounding;
            surface.vertices.push_back({position, normal, Vec2(position) / Vec2(size) + 0.5f});
        }
    }
    surface.AddGrid(0, columns, rows);
    // At a pole the columns of a quarter fall together on its corner, so one vertex from each
    // quarter is enough to close the flat bottom and top.
    for (const std::uint32_t lid : {0, (rows - 1) * columns}) {
        surface.AddTriangle(lid, lid + (steps + 1), lid + 2 * (steps + 1));
        surface.AddTriangle(lid, lid + 2 * (steps + 1), lid + 3 * (steps + 1));
    }
    return surface;
}

Surface Plane(Vec2 size) {
    Surface surface;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        surface.vertices.push_back({Vec3((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y), UP, uv});
    }
    surface.AddGrid(0, 2, 2);
    return surface;
}

Surface Extrude(std::vector<Vec2> outline, float depth, float rounding, int steps) {
    float area = 0;
    // Twice the signed area; below 0 the outline runs clockwise, while `RightOf` and `Triangulate`
    // count on counter-clockwise.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);

    const Profile rim = MakeProfile(outline, true, rounding * 2, steps);
    // No more than half the depth, or the curves of front and back would pass each other.
    const float bevel = steps > 0 ? std::min(rounding, depth * 0.5f) : 0;
    // Across the thickness: x is how far the rim stands out, y is the depth.
    Profile across = {{{0, -depth * 0.5f}, {1, 0}}, {{0, depth * 0.5f}, {1, 0}}};
    if (bevel > 0) {
        // With depth 0.1 and a bevel of 0.02 this runs from (-0.02, -0.05), the edge of the face,
        // to (0, -0.03), where the flat side begins.
        across = MakeArc({-bevel, bevel - depth * 0.5f}, bevel, -90, 0, steps);
        const Profile back = MakeArc({-bevel, depth * 0.5f - bevel}, bevel, 0, 90, steps);
        across.insert(across.end(), back.begin(), back.end());
    }

    Surface surface;
    for (const auto& [offset, tilt] : across) {
        for (const auto& [point, normal] : rim) {
            surface.vertices.push_back(
                {Vec3(point + normal * offset.x, offset.y), Vec3(normal * tilt.x, tilt.y), point});
        }
    }
    surface.AddGrid(0, static_cast<int>(rim.size()), static_cast<int>(across.size()));

    // The inset outline can fold over in tight corners, so the faces are cut from the outer one.
    std::vector<Vec2> outer;
    std::vector<Vec2> inset;
    for (const auto& [point, normal] : std::span(rim).first(rim.size() - 1)) {
        // Hard corners come twice, and the repeat would leave an edge of no length. `outer` and
        // `inset` grow together, so that indices into one fit the other.
        if (!outer.empty() && Approximately(outer.back(), point)) continue;
        outer.push_back(point);
        inset.push_back(point - normal * bevel);
    }
    const std::vector<std::uint32_t> triangles = Triangulate(outer);
    for (const float side : {-1.0f, 1.0f}) {
        const std::uint32_t first = surface.NextIndex();
        for (const Vec2& point : inset)
            surface.vertices.push_back({Vec3(point, side * depth * 0.5f), FORWARD * side, point});
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            // Both faces pass the same order; `AddTriangle` flips one to match its normal.
            surface.AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
        }
    }
    return surface;
}

Surface Tube(std::span<const Vec3> points, float startRadius, float endRadius, int sides, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 1) steps = 1;
    std::vector<Vec3> path;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < steps; ++step) {
            path.push_back(CatmullRom(points[std::max(i - 1, 0)], points[i], points[i + 1],
                                      points[std::min(i + 2, last)], static_cast<float>(step) / steps));
        }
    }
    // Each span stops short of its end, so the last point is added here: 3 points at 4 steps give
    // 9.
    path.push_back(points.back());

    Surface surface;
    Quat frame;
    const auto addRing = [&](const Vec3& center, float radius, float lean, float along) {
        for (int side = 0; side <= sides; ++side) {
            const float around = static_cast<float>(side) / sides;
            // A `lean` of 0 gives a full circle; -90 or 90 degrees shrinks it to a point behind or
            // ahead, which rounds off the ends.
            const Vec2 outward = Vec2(std::cos(around * 2 * PI), std::sin(around * 2 * PI)) * std::cos(lean);
            const Vec3 normal = frame * Vec3(outward, std::sin(lean));
            surface.vertices.push_back({center + normal * radius, normal, {around, along}});
        }
    };
    // A cap spans a quarter circle, so a quarter of the sides gives it segments of the same angle:
    // 2 for 8 sides.
    const int capSteps = std::max(sides / 4, 1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 heading = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        // Turns the previous frame onward instead of building a new one, which keeps rings from
        // twisting against each other.
        frame = FromToRotation(frame * FORWARD, heading) * frame;
        const float along = static_cast<float>(i) / (path.size() - 1);
        for (int cap = i == 0 ? -capSteps : 0; cap <= (i + 1 == path.size() ? capSteps : 0); ++cap) {
            addRing(path[i], Lerp(startRadius, endRadius, along), PI / 2 * cap / capSteps, along);
        }
    }
    // Counts the cap rings too: 9 path points and 8 sides give 9 + 2 + 2 = 13 rows.
    surface.AddGrid(0, sides + 1, static_cast<int>(surface.vertices.size()) / (sides + 1));
    return surface;
}

}  // namespace engine::model
