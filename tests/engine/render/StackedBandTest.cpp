#include <algorithm>
#include <array>

#include <gmock/gmock.h>

#include "engine/RegisterEngine.h"
#include "engine/render/StackedBand.h"
#include "support/TestApp.h"

namespace engine {
namespace {

constexpr float SPACING = 0.125f;

class StackedBands : public testing::Test {
protected:
    std::shared_ptr<Mesh> Ring(std::string_view shapes) {
        const std::string path = fmt::format("models/test_{}", m_FileCount++);
        m_App.AddFile(path + ".yaml", fmt::format("shapes: [{}]", shapes));
        return LoadAsset<Mesh>(path);
    }

    support::TestApp m_App{RegisterEngine};
    int m_FileCount = 0;
};

Vec3 FaceOf(const Mesh& mesh, std::size_t first) {
    const Mesh::Indices indices = mesh.AllTriangles();
    const Vec3& a = mesh.Vertices()[indices[first]];
    return glm::cross(mesh.Vertices()[indices[first + 1]] - a, mesh.Vertices()[indices[first + 2]] - a);
}

/// How far out the band reaches along a bearing in degrees from +z towards +x.
float ReachAt(const Mesh& band, float degrees) {
    const Vec3 bearing(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
    float reach = 0;
    for (const Vec3& vertex : band.Vertices()) {
        const Vec3 across(vertex.x, 0, vertex.z);
        if (glm::dot(Normalized(across), bearing) > 0.9999f) {
            reach = std::max(reach, glm::length(across));
        }
    }
    return reach;
}

/// The least and the most that the band's corners reach, of those between two bearings in degrees.
Vec2 Reaches(const Mesh& band, float from, float to) {
    Vec2 reaches(INFINITE, 0);
    for (const Vec3& vertex : band.Vertices()) {
        float degrees = glm::degrees(std::atan2(vertex.x, vertex.z));
        if (degrees < from) degrees += 360;
        if (degrees > to) continue;
        reaches = {std::min(reaches.x, std::hypot(vertex.x, vertex.z)),
                   std::max(reaches.y, std::hypot(vertex.x, vertex.z))};
    }
    return reaches;
}

/// Whether a triangle along the band's top covers the point at a bearing in degrees and a distance from the middle.
bool ClosedAtTop(const Mesh& band, float degrees, float distance) {
    const Vec2 point = Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))) * distance;
    const Mesh::Indices indices = band.AllTriangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        std::array<Vec2, 3> corners;
        bool atTop = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec3& vertex = band.Vertices()[indices[i + k]];
            corners[k] = {vertex.x, vertex.z};
            atTop = atTop && std::abs(vertex.y - SPACING / 2) < 1e-5f;
        }
        const auto side = [&](std::size_t k) {
            const Vec2 a = corners[k];
            const Vec2 b = corners[(k + 1) % 3];
            return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        };
        const float first = side(0);
        if (atTop && first * side(1) > 0 && first * side(2) > 0) return true;
    }
    return false;
}

/// How far the mesh reaches across, towards a bearing in degrees.
float Across(const Mesh& mesh, float degrees) {
    const Vec3 bearing(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
    float reach = -INFINITE;
    for (const Vec3& vertex : mesh.Vertices()) reach = std::max(reach, glm::dot(vertex, bearing));
    return reach;
}

TEST_F(StackedBands, PutTheirSidesWhereTheOutlineTurns) {
    struct Case {
        const char* shapes;
        int sides;
        std::size_t kept;
        std::size_t lids;
    };
    const Case cases[] = {
        // A nut turned off +z keeps its corners.
        {"{lathe: [[0.19, -0.06], [0.38, -0.03], [0.38, 0.03], [0.19, 0.06], [0.19, -0.06]], sides: 5, faceted: true, "
         "rotation: [0, 10, 0]}",
         5, 5, 0},
        // Sides to spare are not spent on the straight.
        {"{torus: [0.255, 0.08], sides: 10, tubeSides: 4}", 20, 10, 0},
        // A lopsided outline, whose widest reach lies off every even bearing; its blunt tip is all but straight. The
        // band bridges the dip at the back, which takes a lid on each side.
        {"{tube: [[0, 0, -0.36], [0.2, 0, -0.15], [0.33, 0, 0.07], [0.28, 0, 0.25], [0.13, 0, 0.28], [0, 0, 0.16]], "
         "radius: 0.07, sides: 3, detail: 0.3, mirror: x}",
         12, 11, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shapes);
        const auto ring = Ring(test.shapes);
        const auto band = StackedBand(*ring, test.sides, SPACING, false, true);
        EXPECT_EQ(band->Triangles().size(), (test.kept * 4 + test.lids) * 3);
        EXPECT_EQ(StackedBand(*ring, test.sides, SPACING)->Triangles().size(), test.kept * 4 * 3);
        for (int degrees = 0; degrees < 360; degrees += 3) {
            EXPECT_NEAR(Across(*band, degrees), Across(*ring, degrees), 0.01f * ring->Radius()) << degrees;
        }
    }
}

TEST_F(StackedBands, FollowTheOutlineAsFarOutAsTheRingAndFaceOutwards) {
    struct Case {
        const char* shapes;
        int sides;
        float reach;
    };
    const Case cases[] = {
        {"{torus: [0.255, 0.08], sides: 16, tubeSides: 6}", 16, 0.335f},
        {"{lathe: [[0.19, -0.06], [0.38, -0.03], [0.38, 0.03], [0.19, 0.06], [0.19, -0.06]], sides: 6, faceted: true}",
         6, 0.38f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shapes);
        const auto ring = Ring(test.shapes);
        const auto band = StackedBand(*ring, test.sides, SPACING);
        ASSERT_EQ(band->Triangles().size(), static_cast<std::size_t>(test.sides) * 4 * 3);
        EXPECT_LT(band->Triangles().size(), ring->Triangles().size());
        EXPECT_NEAR(band->GetBounds().extents.y, SPACING / 2, 1e-5f);
        EXPECT_NEAR(ReachAt(*band, 0), test.reach, 2e-3f);

        const Mesh::Indices indices = band->AllTriangles();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 centre =
                (band->Vertices()[indices[i]] + band->Vertices()[indices[i + 1]] + band->Vertices()[indices[i + 2]]) /
                3.0f;
            EXPECT_GT(glm::dot(FaceOf(*band, i), Vec3(centre.x, 0, centre.z)), 0) << "triangle " << i / 3;
            EXPECT_GT(glm::dot(band->Normals()[indices[i]], Vec3(centre.x, 0, centre.z)), 0) << "triangle " << i / 3;
        }
    }
}

TEST_F(StackedBands, KeepTeethAndFacets) {
    // Eight teeth on a ring, which stand upright: the band dips between them, and has no crease.
    const auto gear = StackedBand(
        *Ring("{lathe: [[0.18, -0.055], [0.3, -0.06], [0.3, 0.06], [0.18, 0.055], [0.18, -0.055]], sides: 8}, "
              "{box: [0.12, 0.09, 0.16], position: [0, 0, 0.32], repeat: {count: 8, turn: [0, 45, 0]}}"),
        24, SPACING, true, true);
    // A lid over each gap that the band bridges, so that the gap does not show through beneath a whole gear.
    EXPECT_EQ(gear->Triangles().size(), (24u * 2 + 8) * 3);
    for (const float tooth : {0.0f, 45.0f, 180.0f, 315.0f}) {
        SCOPED_TRACE(tooth);
        // Out to the corners of the tooth, and down to the ring beside it.
        EXPECT_NEAR(Reaches(*gear, tooth - 10, tooth + 10).y, std::hypot(0.4f, 0.06f), 2e-3f);
        EXPECT_LT(Reaches(*gear, tooth + 10, tooth + 35).x, 0.31f);
    }

    // Wherever the band bridges a corner or a gap outside the ring, a whole gear above would leave it open.
    std::vector<Vec2> outline;
    for (const Vec3& vertex : gear->Vertices()) {
        if (std::abs(vertex.y - SPACING / 2) < 1e-5f && std::hypot(vertex.x, vertex.z) > 0.01f) {
            outline.emplace_back(vertex.x, vertex.z);
        }
    }
    std::ranges::sort(outline, {}, [](const Vec2& at) { return std::atan2(at.x, at.y); });
    const auto withinBand = [&](const Vec2& point) {
        bool within = false;
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Vec2& a = outline[i];
            const Vec2& b = outline[j];
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
                within = !within;
            }
        }
        return within;
    };
    int closed = 0;
    for (float degrees = 0; degrees < 360; degrees += 0.5f) {
        for (const float distance : {0.31f, 0.35f, 0.39f}) {
            const Vec2 point = Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))) * distance;
            const float tooth = glm::radians(std::round(degrees / 45) * 45);
            const bool onTooth = std::abs(point.x * std::cos(tooth) - point.y * std::sin(tooth)) <= 0.06f;
            if (onTooth || !withinBand(point)) continue;
            ++closed;
            const Vec3 eye = Vec3(point.x, 0.5f, point.y) * 30.0f;
            EXPECT_TRUE(ClosedAtTop(*gear, degrees, distance)) << degrees << " degrees, " << distance;
            EXPECT_TRUE(ClosedAtTop(gear->FacingEye(eye), degrees, distance)) << degrees << " degrees, " << distance;
        }
    }
    EXPECT_GT(closed, 0);

    // Along a flat side of a nut the normal stays as it is; round a ring it turns.
    const auto isFlat = [&](std::string_view shapes) {
        const auto band = StackedBand(*Ring(shapes), 6, SPACING);
        const Mesh::Indices indices = band->AllTriangles();
        return glm::dot(band->Normals()[indices[0]], band->Normals()[indices[1]]) > 0.9999f;
    };
    EXPECT_TRUE(isFlat("{cylinder: [0.38, 0.12], sides: 6, faceted: true}"));
    EXPECT_FALSE(isFlat("{cylinder: [0.38, 0.12], sides: 6}"));
}

TEST_F(StackedBands, OfferTheHalfThatFacesTheEye) {
    const auto band = StackedBand(*Ring("{torus: [0.255, 0.08], sides: 10, tubeSides: 4}"), 10, SPACING);
    ASSERT_TRUE(band->HasFacings());
    // Above the hole every side shows.
    EXPECT_EQ(&band->FacingEye({0.05f, 5, 0}), band.get());

    for (const float degrees : {0.0f, 17.0f, 100.0f, 250.0f, 359.0f}) {
        SCOPED_TRACE(degrees);
        // From above, the rings over it hide the rest of the band too.
        const Vec3 eye = Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))) * 40.0f;
        const Mesh& facing = band->FacingEye(eye);
        EXPECT_LE(facing.Triangles().size() * 10, band->Triangles().size() * 7);
        // Whatever faces the eye is there.
        const Mesh::Indices all = band->AllTriangles();
        for (std::size_t i = 0; i < all.size(); i += 3) {
            const Vec3& corner = band->Vertices()[all[i]];
            if (glm::dot(FaceOf(*band, i), eye - corner) <= 0) continue;
            const auto& kept = facing.Triangles();
            bool found = false;
            for (std::size_t k = 0; k < kept.size() && !found; k += 3) {
                found = std::equal(kept.begin() + static_cast<std::ptrdiff_t>(k),
                                   kept.begin() + static_cast<std::ptrdiff_t>(k + 3), all.begin() + i);
            }
            EXPECT_TRUE(found) << "triangle " << i / 3;
        }
    }
}

TEST_F(StackedBands, AreEmptyWithoutAnOutline) {
    EXPECT_TRUE(StackedBand(*Ring("{box: 1, position: [0, 5, 0]}, {box: 1, position: [0, -5, 0]}"), 8, SPACING)
                    ->Triangles()
                    .empty());
    EXPECT_TRUE(StackedBand(*Ring("{torus: [0.255, 0.08]}"), 2, SPACING)->Triangles().empty());
}

}  // namespace
}  // namespace engine
