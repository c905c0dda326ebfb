#include "engine/render/StackedBand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {
namespace {

constexpr float EDGE = 1e-5f;            ///< So that a ray along the edge between two triangles meets one of them.
constexpr std::uint32_t ROWS = 3;        ///< Below, through and above the middle.
constexpr float FACING_MARGIN = -0.01f;  ///< Radians: a side edge-on to the eye at the end of its range is left out.

Vec3 FaceOf(const std::vector<Vec3>& vertices, const Mesh::Indices& triangles, std::size_t first) {
    const Vec3& a = vertices[triangles[first]];
    return glm::cross(vertices[triangles[first + 1]] - a, vertices[triangles[first + 2]] - a);
}

Vec3 Across(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

struct Point {
    Vec3 position;
    Vec3 normal;
    Color color = WHITE;
};

/// Where the ray last leaves the ring, which is on its outline; its distance is in `position`.
std::optional<Point> Farthest(const Mesh& ring, const Mesh::Indices& triangles, const Ray& ray) {
    std::optional<Point> farthest;
    float farthestDistance = 0;
    const auto& vertices = ring.Vertices();
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i];
        const std::uint32_t b = triangles[i + 1];
        const std::uint32_t c = triangles[i + 2];
        const Vec3 edge1 = vertices[b] - vertices[a];
        const Vec3 edge2 = vertices[c] - vertices[a];
        const Vec3 across = glm::cross(ray.direction, edge2);
        const float determinant = glm::dot(edge1, across);
        if (std::abs(determinant) < 1e-12f) continue;
        const Vec3 offset = ray.origin - vertices[a];
        const float u = glm::dot(offset, across) / determinant;
        const Vec3 up = glm::cross(offset, edge1);
        const float v = glm::dot(ray.direction, up) / determinant;
        const float distance = glm::dot(edge2, up) / determinant;
        if (u < -EDGE || v < -EDGE || u + v > 1 + EDGE || distance <= farthestDistance) continue;

        const float w = 1 - u - v;
        Point point{ray.At(distance), glm::cross(edge1, edge2)};
        if (!ring.Normals().empty()) {
            point.normal = ring.Normals()[a] * w + ring.Normals()[b] * u + ring.Normals()[c] * v;
        }
        if (!ring.Colors().empty()) {
            point.color =
                ring.Colors()[a].ToColor() * w + ring.Colors()[b].ToColor() * u + ring.Colors()[c].ToColor() * v;
        }
        point.normal = Normalized(point.normal);
        farthest = point;
        farthestDistance = distance;
    }
    return farthest;
}

/// The mesh, with a facing for each of `sides` bearings.
std::shared_ptr<Mesh> WithFacings(const std::string& name, std::vector<Vec3> vertices, std::vector<Vec3> normals,
                                  std::vector<Color32> colors, Mesh::Indices triangles, int sides) {
    const auto fill = [&](Mesh& mesh, Mesh::Indices indices) {
        mesh.SetVertices(vertices);
        mesh.SetNormals(normals);
        mesh.SetColors(colors);
        mesh.SetUvs(std::vector<Vec2>(vertices.size()));
        mesh.SetTriangles(std::move(indices));
        mesh.SetName(name);
    };
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
    // An eye within half a step of a bearing sees only triangles that face within a right angle of it.
    const float least = std::cos(std::numbers::pi_v<float> / 2 + step / 2 + FACING_MARGIN);
    std::vector<std::shared_ptr<const Mesh>> facings;
    for (int facing = 0; facing < sides; ++facing) {
        const Vec3 eye(std::sin(step * static_cast<float>(facing)), 0, std::cos(step * static_cast<float>(facing)));
        Mesh::Indices kept;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const Vec3 across = Across(FaceOf(vertices, triangles, i));
            if (glm::dot(across, across) > 0 && glm::dot(Normalized(across), eye) < least) continue;
            kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
        }
        auto mesh = std::make_shared<Mesh>();
        fill(*mesh, std::move(kept));
        facings.push_back(std::move(mesh));
    }
    auto band = std::make_shared<Mesh>();
    fill(*band, std::move(triangles));
    band->SetFacings(std::move(facings));
    return band;
}

/// How far the ring's vertices reach along a bearing, of those within half a step of it; `otherwise` if none are.
float ReachNear(const Mesh& ring, const Vec3& middle, const Vec3& bearing, float step, float otherwise) {
    const float within = std::cos(step / 2);
    float reach = 0;
    for (const Vec3& vertex : ring.Vertices()) {
        const Vec3 across = Across(vertex - middle);
        const float length = glm::length(across);
        if (length > 0 && glm::dot(across, bearing) >= length * within)
            reach = std::max(reach, glm::dot(across, bearing));
    }
    return reach > 0 ? reach : otherwise;
}

}  // namespace

std::shared_ptr<Mesh> StackedBand(const Mesh& ring, int sides, float spacing, bool upright) {
    auto band = std::make_shared<Mesh>();
    if (sides < 3 || !(spacing > 0)) return band;

    const Mesh::Indices ringTriangles = ring.AllTriangles();
    // A ring lies round its origin, even where its outline is lopsided.
    const Vec3 middle(0, ring.GetBounds().center.y, 0);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
    const auto toward = [](float bearing) { return Vec3(std::sin(bearing), 0, std::cos(bearing)); };
    const std::array<float, ROWS> heights{-spacing / 2, 0, spacing / 2};
    // The surface at the edges is read just inside them, so that it is found even where the ring is no taller than
    // the band.
    const float edge = std::min(spacing / 2, ring.GetBounds().extents.y) * 0.98f;
    const auto rayAt = [&](std::size_t row, const Vec3& direction) {
        return Ray{middle + UP * std::copysign(heights[row] == 0 ? 0 : edge, heights[row]), direction};
    };

    std::vector<std::array<std::optional<Point>, ROWS>> outline(sides);
    float nearest = INFINITE;
    for (int side = 0; side < sides; ++side) {
        for (std::size_t row = 0; row < ROWS; ++row) {
            outline[side][row] = Farthest(ring, ringTriangles, rayAt(row, toward(step * static_cast<float>(side))));
        }
        if (outline[side][1]) nearest = std::min(nearest, glm::distance(outline[side][1]->position, middle));
    }
    if (nearest == INFINITE) return band;

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    Mesh::Indices triangles;
    for (int side = 0; side < sides; ++side) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const int end : {side, side + 1}) {
            const Vec3 bearing = toward(step * static_cast<float>(end));
            const auto& column = outline[end % sides];
            // In a gap between parts of the outline, the band runs as far out as the parts beside it reach. Above and
            // below a part lower than the band, the band goes on straight.
            const Vec3 crease =
                column[1] ? column[1]->position : middle + bearing * ReachNear(ring, middle, bearing, step, nearest);
            // Each side reads its slope from within itself, so that a faceted ring stays faceted.
            const Vec3 within = toward(step * (static_cast<float>(end) + (end == side ? 0.05f : -0.05f)));
            for (std::size_t row = 0; row < ROWS; row += upright ? 2 : 1) {
                const Vec3 position = column[row] && !upright ? column[row]->position : crease;
                // An upright ring is shaded as it is through its middle, where its teeth face out.
                const std::optional<Point> slope = Farthest(ring, ringTriangles, rayAt(upright ? 1 : row, within));
                vertices.push_back({position.x, middle.y + heights[row], position.z});
                normals.push_back(slope ? slope->normal : bearing);
                colors.push_back(Color32::From(slope ? slope->color : column[row] ? column[row]->color : WHITE));
            }
        }
        // The rows bottom to top at this bearing, then at the next; clockwise seen from outside.
        const std::uint32_t rows = upright ? 2 : ROWS;
        for (std::uint32_t row = 0; row + 1 < rows; ++row) {
            const std::uint32_t low = first + row;
            const std::uint32_t nextLow = low + rows;
            triangles.insert(triangles.end(), {low, nextLow, low + 1, nextLow, nextLow + 1, low + 1});
        }
    }

    return WithFacings(ring.Name(), std::move(vertices), std::move(normals), std::move(colors), std::move(triangles),
                       sides);
}

}  // namespace engine
