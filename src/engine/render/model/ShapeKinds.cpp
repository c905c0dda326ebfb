/*
 * Builds the surface for each shape key that a model's entry can use. `FindShapeKind` finds the
 * key's row in a table, and the row's builder reads its numbers from the entry and calls a
 * generator. Round shapes go through `Turn`, which sweeps a side profile around the y axis.
 * Segment counts come from `Segments` and `Sides`, which apply the distance factor of a model's
 * coarser copies.
 */
#include "engine/render/model/ShapeKinds.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"

namespace engine::model {
namespace {

constexpr int MAX_SEGMENTS = 256;

int Segments(float atFullDetail, Detail detail, int least) {
    // 20 segments at a distance factor of 0.4 become 8; `least` is the floor however small the
    // factors get.
    return Clamp(RoundToInt(atFullDetail * detail.authored * detail.distance), least, MAX_SEGMENTS);
}

/// An authored number of sides is thinned only by distance, and not where the faces are part of the design.
int Sides(const Value& entry, std::string_view key, float atFullDetail, Detail detail, int least) {
    const auto authored = entry.Find(key);
    if (!authored) return Segments(atFullDetail, detail, least);
    const int sides = authored->As<int>();
    if (sides < 1 || sides > MAX_SEGMENTS) authored->Fail(fmt::format("expected 1 to {} sides", MAX_SEGMENTS));
    if (entry.Get("faceted", false)) return sides;
    // `least` does not add sides to a number authored below it: with a `least` of 3 and a distance
    // of 0.2, 6 sides thin to 1 and are raised to 3, while 2 stay 2.
    return std::max(RoundToInt(sides * detail.distance), std::min(sides, least));
}

// A least of 0 lets rounding vanish: 2 steps at 0.2 come to 0, and corners turn sharp.
int RoundingSteps(Detail detail) {
    return Segments(2, detail, 0);
}

Surface Turn(const Profile& profile, const Value& entry, Detail detail) {
    const float arc = entry.Get("arc", 360.0f);
    // Sides follow the arc: a quarter turn gets 5 where a full one gets 20. The sign of the arc is
    // left out of the count.
    return Lathe(profile, Sides(entry, "sides", 20 * std::abs(arc) / 360, detail, std::abs(arc) > 180 ? 5 : 2), arc);
}

Surface TurnPoints(const std::vector<Vec2>& points, const Value& entry, Detail detail) {
    return Turn(MakeProfile(points, false, entry.Get("round", 0.0f), RoundingSteps(detail)), entry, detail);
}

Surface Frustum(float bottom, float top, float height, const Value& entry, Detail detail) {
    // From the bottom up, so that the right of the path faces outward. A top radius of 0 already
    // ends on the axis; one more point there would make a segment without a direction.
    std::vector<Vec2> points{{0, -height / 2}, {bottom, -height / 2}, {top, height / 2}};
    if (top > 0) points.emplace_back(0, height / 2);
    return TurnPoints(points, entry, detail);
}

template <class Point>
std::vector<Point> ReadPoints(const Value& list, std::size_t least) {
    std::vector<Point> points = list.As<std::vector<Point>>();
    // Only neighbours are compared, as equal ones have no direction between them; an outline may
    // still return to its first point.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < least) list.Fail(fmt::format("expected at least {} different points", least));
    return points;
}

Surface BuildBox(const Value& size, const Value& entry, Detail detail) {
    return Box(size.As<Vec3>(), entry.Get("round", 0.0f), RoundingSteps(detail));
}

Surface BuildSphere(const Value& value, const Value& entry, Detail detail) {
    const bool isDome = entry.Get("dome", false);
    Profile profile = MakeArc({}, 1, isDome ? 0 : -90, 90, Segments(isDome ? 5 : 10, detail, isDome ? 2 : 3));
    // The floor is a centre and a rim point, both facing down. The arc repeats the rim point with
    // an outward normal, which makes the edge sharp.
    if (isDome) profile.insert(profile.begin(), {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}});
    Surface surface = Turn(profile, entry, detail);

    const Vec3 radii = value.As<Vec3>();
    if (!glm::all(glm::greaterThan(radii, Vec3()))) value.Fail("expected radii above 0");
    for (Surface::Vertex& vertex : surface.vertices) {
        vertex.position *= radii;
        // Dividing by the radii keeps the normal perpendicular to the stretched surface; the check
        // above rules out a division by 0.
        vertex.normal = glm::normalize(vertex.normal / radii);
    }
    return surface;
}

Surface BuildCapsule(const Value& value, const Value& entry, Detail detail) {
    const Vec2 size = value.As<Vec2>();
    // The height includes both caps: radius 0.5 and height 2 put the cap centres 0.5 from the
    // middle. A height below the diameter gives a plain ball.
    const float half = std::max(size.y / 2 - size.x, 0.0f);
    Profile profile = MakeArc({0, -half}, size.x, -90, 0, Segments(4, detail, 2));
    const Profile top = MakeArc({0, half}, size.x, 0, 90, Segments(4, detail, 2));
    profile.insert(profile.end(), top.begin(), top.end());
    return Turn(profile, entry, detail);
}

Surface BuildCylinder(const Value& value, const Value& entry, Detail detail) {
    const Vec2 size = value.As<Vec2>();
    return Frustum(size.x, entry.Get("top", size.x), size.y, entry, detail);
}

Surface BuildCone(const Value& value, const Value& entry, Detail detail) {
    const Vec2 size = value.As<Vec2>();
    return Frustum(size.x, 0, size.y, entry, detail);
}

Surface BuildTorus(const Value& value, const Value& entry, Detail detail) {
    const Vec2 radii = value.As<Vec2>();
    return Turn(MakeArc({radii.x, 0}, radii.y, 0, 360, Sides(entry, "tubeSides", 8, detail, 3)), entry, detail);
}

Surface BuildLathe(const Value& value, const Value& entry, Detail detail) {
    std::vector<Vec2> points = ReadPoints<Vec2>(value, 2);
    // A profile has to run upward for its normals to point outward.
    if (points.front().y > points.back().y) std::ranges::reverse(points);
    return TurnPoints(points, entry, detail);
}

Surface BuildExtrusion(const Value& value, const Value& entry, Detail detail) {
    std::vector<Vec2> outline = ReadPoints<Vec2>(value, 3);
    // A closed profile joins its ends itself, so a repeated first point would add an edge of no
    // length.
    if (outline.front() == outline.back()) outline.pop_back();
    return Extrude(std::move(outline), entry.Get("depth", 0.1f), entry.Get("round", 0.0f), RoundingSteps(detail));
}

Surface BuildTube(const Value& value, const Value& entry, Detail detail) {
    // x is the radius at the start, y the one at the end.
    const Vec2 radii = entry.Get("radius", Vec2(0.05f));
    return Tube(ReadPoints<Vec3>(value, 2), radii.x, radii.y, Sides(entry, "sides", 8, detail, 3),
                Segments(4, detail, 1));
}

Surface BuildPlane(const Value& size, const Value&, Detail) {
    return Plane(size.As<Vec2>());
}

}  // namespace

const ShapeKind* FindShapeKind(std::string_view key) {
    // `ReadBody` refuses keys that are not listed, so an option that a builder reads has to be
    // named here; a capsule lists no `arc` and is therefore a full turn. The table is static, so
    // returned pointers stay valid.
    static const ShapeKind kinds[] = {
        {"box", {"round"}, BuildBox},
        {"sphere", {"sides", "arc", "dome"}, BuildSphere},
        {"capsule", {"sides"}, BuildCapsule},
        {"cylinder", {"top", "round", "sides", "arc"}, BuildCylinder},
        {"cone", {"round", "sides", "arc"}, BuildCone},
        {"torus", {"sides", "tubeSides", "arc"}, BuildTorus},
        {"lathe", {"round", "sides", "arc"}, BuildLathe},
        {"extrude", {"depth", "round"}, BuildExtrusion},
        {"tube", {"radius", "sides"}, BuildTube},
        {"plane", {}, BuildPlane},
    };
    const auto found = std::ranges::find(kinds, key, &ShapeKind::key);
    return found == std::end(kinds) ? nullptr : found;
}

}  // namespace engine::model
