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
constexpr int DENSE = 120;               ///< Even bearings at which the outline is first read.
constexpr float INWARD = 0.2f;           ///< What a dip that the band bridges counts for, against a bulge it cuts.
constexpr float STRAIGHT = 0.005f;       ///< Of the radius: a reading no further off its neighbours' line goes.
constexpr int FACINGS_PER_SIDE = 2;      ///< Narrower ranges of bearings leave out more of what faces away.
constexpr float TAU = 2 * std::numbers::pi_v<float>;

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
            Vec3 across = Across(FaceOf(vertices, triangles, i));
            // A lid faces the way it lies from the middle, since it shows only beside the side it closes.
            if (glm::dot(across, across) == 0) {
                across = Across(vertices[triangles[i]] + vertices[triangles[i + 1]] + vertices[triangles[i + 2]]);
            }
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

Vec3 Toward(float bearing) {
    return {std::sin(bearing), 0, std::cos(bearing)};
}

/// From `from` round to `to`, towards +x, in [0, 2 pi).
float TurnBetween(float from, float to) {
    const float turn = std::fmod(to - from, TAU);
    return turn < 0 ? turn + TAU : turn;
}

float DistanceToSegment(const Vec2& point, const Vec2& a, const Vec2& b) {
    const Vec2 along = b - a;
    const float length = glm::dot(along, along);
    const float t = length > 0 ? std::clamp(glm::dot(point - a, along) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, a + along * t);
}

/// At most `sides` bearings, where the outline through the middle turns most. The outline is read densely, at even
/// bearings and at those of the ring's own corners, and thinned by dropping whichever reading strays least from the
/// line between its neighbours, so that corners and the farthest reaches are kept wherever they fall, and dips are
/// bridged before bulges are cut.
std::vector<float> BearingsOf(const Mesh& ring, const Mesh::Indices& triangles, const Vec3& middle, int sides) {
    std::vector<float> candidates;
    for (int i = 0; i < DENSE; ++i) candidates.push_back(TAU * static_cast<float>(i) / DENSE);
    for (const Vec3& vertex : ring.Vertices()) {
        const Vec3 across = Across(vertex - middle);
        if (glm::dot(across, across) > 0) candidates.push_back(TurnBetween(0, std::atan2(across.x, across.z)));
    }
    std::ranges::sort(candidates);
    const auto [last, end] = std::ranges::unique(candidates, [](float a, float b) { return b - a < 1e-4f; });
    candidates.erase(last, end);

    struct Reading {
        float bearing;
        Vec2 at;
    };
    std::vector<Reading> outline;
    for (const float bearing : candidates) {
        if (const auto point = Farthest(ring, triangles, Ray{middle, Toward(bearing)})) {
            outline.push_back({bearing, {point->position.x, point->position.z}});
        }
    }
    const std::size_t count = outline.size();
    if (count < 3) return {};

    std::vector<std::size_t> kept(count);
    for (std::size_t i = 0; i < count; ++i) kept[i] = i;
    // How far the readings between a kept one's neighbours stray from the line between them.
    const auto strayWithout = [&](std::size_t k) {
        const std::size_t before = kept[(k + kept.size() - 1) % kept.size()];
        const std::size_t after = kept[(k + 1) % kept.size()];
        const Vec2 a = outline[before].at;
        const Vec2 b = outline[after].at;
        const auto side = [&](const Vec2& point) {
            return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        };
        const float middleSide = side(Vec2(0));
        float stray = 0;
        for (std::size_t i = (before + 1) % count; i != after; i = (i + 1) % count) {
            // Outside the line the band would be narrower than the ring; inside, it only bridges a dip.
            const bool outside = side(outline[i].at) * middleSide < 0;
            stray = std::max(stray, DistanceToSegment(outline[i].at, a, b) * (outside ? 1 : INWARD));
        }
        return stray;
    };
    std::vector<float> strays(count);
    for (std::size_t k = 0; k < count; ++k) strays[k] = strayWithout(k);
    // Readings in line with their neighbours go even when fewer than `sides` are left.
    const float straight = ring.Radius() * STRAIGHT;
    while (kept.size() > 3) {
        const auto least = static_cast<std::size_t>(std::ranges::min_element(strays) - strays.begin());
        if (kept.size() <= static_cast<std::size_t>(sides) && strays[least] > straight) break;
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(least));
        strays.erase(strays.begin() + static_cast<std::ptrdiff_t>(least));
        const std::size_t size = kept.size();
        strays[(least + size - 1) % size] = strayWithout((least + size - 1) % size);
        strays[least % size] = strayWithout(least % size);
    }
    std::vector<float> bearings;
    for (const std::size_t i : kept) bearings.push_back(outline[i].bearing);
    return bearings;
}

}  // namespace

std::shared_ptr<Mesh> StackedBand(const Mesh& ring, int sides, float spacing, bool upright, bool lidded) {
    auto band = std::make_shared<Mesh>();
    if (sides < 3 || !(spacing > 0)) return band;

    const Mesh::Indices ringTriangles = ring.AllTriangles();
    // A ring lies round its origin, even where its outline is lopsided.
    const Vec3 middle(0, ring.GetBounds().center.y, 0);
    const std::vector<float> bearings = BearingsOf(ring, ringTriangles, middle, sides);
    if (bearings.empty()) return band;
    const std::array<float, ROWS> heights{-spacing / 2, 0, spacing / 2};
    // The surface at the edges is read just inside them, so that it is found even where the ring is no taller than
    // the band.
    const float edge = std::min(spacing / 2, ring.GetBounds().extents.y) * 0.98f;
    const auto rayAt = [&](std::size_t row, const Vec3& direction) {
        return Ray{middle + UP * std::copysign(heights[row] == 0 ? 0 : edge, heights[row]), direction};
    };

    const std::size_t count = bearings.size();
    std::vector<std::array<std::optional<Point>, ROWS>> outline(count);
    for (std::size_t side = 0; side < count; ++side) {
        for (std::size_t row = 0; row < ROWS; ++row) {
            outline[side][row] = Farthest(ring, ringTriangles, rayAt(row, Toward(bearings[side])));
        }
    }

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    Mesh::Indices triangles;
    for (std::size_t side = 0; side < count; ++side) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const float span = TurnBetween(bearings[side], bearings[(side + 1) % count]);
        for (const std::size_t end : {side, (side + 1) % count}) {
            const auto& column = outline[end];
            // Above and below a part lower than the band, the band goes on straight.
            const Vec3 crease = column[1]->position;
            // Each side reads its slope from within itself, so that a faceted ring stays faceted.
            const Vec3 within = Toward(bearings[end] + span * (end == side ? 0.05f : -0.05f));
            for (std::size_t row = 0; row < ROWS; row += upright ? 2 : 1) {
                const Vec3 position = column[row] && !upright ? column[row]->position : crease;
                // An upright ring is shaded as it is through its middle, where its teeth face out.
                const std::optional<Point> slope = Farthest(ring, ringTriangles, rayAt(upright ? 1 : row, within));
                vertices.push_back({position.x, middle.y + heights[row], position.z});
                normals.push_back(slope ? slope->normal : Toward(bearings[end]));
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
        // Where a side bridges a dip or a gap in the outline, a whole ring above leaves the band's top open there, so
        // a lid from the side to the middle closes it.
        if (!lidded) continue;
        const std::uint32_t topA = first + rows - 1;
        const std::uint32_t topB = topA + rows;
        const Vec2 a(vertices[topA].x, vertices[topA].z);
        const Vec2 b(vertices[topB].x, vertices[topB].z);
        Vec2 inward = Normalized(Vec2(a.y - b.y, b.x - a.x));
        if (glm::dot(inward, a) > 0) inward = -inward;
        bool open = false;
        std::optional<Point> deepest;
        float depth = ring.Radius() * STRAIGHT;
        for (const float along : {0.25f, 0.5f, 0.75f}) {
            const auto point =
                Farthest(ring, ringTriangles, rayAt(upright ? 1 : ROWS - 1, Toward(bearings[side] + span * along)));
            if (!point) {
                open = true;
                continue;
            }
            const float inside = glm::dot(Vec2(point->position.x, point->position.z) - a, inward);
            if (inside > depth) {
                depth = inside;
                deepest = point;
                open = true;
            }
        }
        if (!open) continue;
        const auto lid = static_cast<std::uint32_t>(vertices.size());
        // Shaded as what it stands for: the ring at the bottom of the dip.
        const Vec3 normal = deepest ? deepest->normal : normals[topA];
        const Color32 color = deepest ? Color32::From(deepest->color) : colors[topA];
        for (const Vec3& position : {vertices[topA], Vec3(0, vertices[topA].y, 0), vertices[topB]}) {
            vertices.push_back(position);
            normals.push_back(normal);
            colors.push_back(color);
        }
        triangles.insert(triangles.end(), {lid, lid + 2, lid + 1});
    }

    return WithFacings(ring.Name(), std::move(vertices), std::move(normals), std::move(colors), std::move(triangles),
                       sides * FACINGS_PER_SIDE);
}

}  // namespace engine
