/*
 * Checks two grids that turn values at their vertices into meshes, one of cubes and one of
 * squares. A vertex holds from 0 for empty to 2 for full, and the surface runs where the value
 * passes 1. Brushes change the values at once, but meshes and colliders follow when UpdateGrid
 * rebuilds the chunks marked as changed; after writing single vertices the tests mark all chunks
 * themselves. The helpers judge a mesh by geometry alone: its volume, whether it is closed and
 * which points it encloses. Random fields use fixed seeds, so a failure can be repeated.
 */
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "geometry/RegisterGeometry.h"
#include "geometry/cubes/CubeCases.h"
#include "geometry/cubes/MarchingCubesGrid.h"
#include "geometry/squares/MarchingSquaresGrid.h"
#include "geometry/squares/MarchingSquaresLabeling.h"
#include "support/Near.h"
#include "support/TestApp.h"
#include "support/Throws.h"

namespace Tarnwell {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec3i;
using MarchingCubes::MarchingCubesGrid;
using MarchingSquares::MarchingSquaresGrid;
using MarchingSquares::MarchingSquaresLabeling;
using support::NearPoint;
using testing::ElementsAre;

using Triangle = std::array<Vec3, 3>;

const engine::Mesh& MeshOf(const SceneObject& chunk) {
    return *chunk.GetComponent<engine::MeshRenderer>()->SharedMesh();
}

/// Of all the chunks of a grid, in world space.
std::vector<Triangle> TrianglesOf(const engine::Component& grid, int subMesh = 0) {
    std::vector<Triangle> triangles;
    for (const SceneObject* chunk : grid.Object().Children()) {
        const engine::Mesh& mesh = MeshOf(*chunk);
        const auto& indices = mesh.Triangles(subMesh);
        // World space lets triangles of neighbouring chunks meet, as each chunk has a position of
        // its own.
        const auto point = [&](std::size_t i) { return chunk->TransformPoint(mesh.Vertices()[indices[i]]); };
        for (std::size_t i = 0; i < indices.size(); i += 3) triangles.push_back({point(i), point(i + 1), point(i + 2)});
    }
    return triangles;
}

/// As long as the triangle is large, towards the side that it faces.
Vec3 AreaVector(const Triangle& t) {
    return glm::cross(t[1] - t[0], t[2] - t[0]) / 2.0f;
}

/// Of a closed surface; negative when it faces inwards.
float Volume(const std::vector<Triangle>& triangles) {
    float volume = 0;
    // Adds up the signed tetrahedra between the origin and the triangles. Parts outside the
    // surface are counted once positive and once negative and cancel out, so the origin may lie
    // anywhere.
    for (const Triangle& triangle : triangles) volume += glm::dot(triangle[0], AreaVector(triangle)) / 3;
    return volume;
}

/// Whether each edge is walked exactly once in each direction.
testing::AssertionResult IsClosed(const std::vector<Triangle>& triangles) {
    std::vector<Vec3> points;
    const auto weld = [&](const Vec3& point) {
        // Chunks have their own copies of the vertices along a seam, so points closer than 1e-5
        // count as one. Without this every seam would look open.
        const auto found = std::ranges::find_if(points, [&](const Vec3& p) { return glm::distance(p, point) < 1e-5f; });
        const auto index = found - points.begin();
        if (found == points.end()) points.push_back(point);
        return index;
    };
    std::map<std::pair<long, long>, int> walks;
    for (const Triangle& triangle : triangles) {
        const std::array corners{weld(triangle[0]), weld(triangle[1]), weld(triangle[2])};
        // Neighbouring triangles that face the same way walk their common edge in opposite
        // directions, so each direction is counted apart.
        for (int i = 0; i < 3; ++i) ++walks[{corners[i], corners[(i + 1) % 3]}];
    }
    for (const auto& [edge, count] : walks) {
        // A missing walk back means a hole or a triangle that is turned over. A count of 2 means
        // that more than two triangles share the edge.
        if (count != 1 || !walks.contains({edge.second, edge.first})) {
            const Vec3& at = points[edge.first];
            return testing::AssertionFailure() << "it is open or pinched at " << at.x << ", " << at.y << ", " << at.z;
        }
    }
    return testing::AssertionSuccess();
}

/// 1 inside a closed surface that faces outwards, 0 outside it: the solid angle that it fills, in whole spheres.
float WindingNumber(const std::vector<Triangle>& triangles, const Vec3& point) {
    float angle = 0;
    for (const Triangle& triangle : triangles) {
        const Vec3 a = glm::normalize(triangle[0] - point);
        const Vec3 b = glm::normalize(triangle[1] - point);
        const Vec3 c = glm::normalize(triangle[2] - point);
        // The solid angle of one triangle seen from the point, with its sign, from the directions
        // to the three corners. It is undefined for a point that coincides with a corner.
        angle += 2 * std::atan2(glm::dot(a, glm::cross(b, c)), 1 + glm::dot(a, b) + glm::dot(b, c) + glm::dot(c, a));
    }
    return angle / (4 * engine::PI);
}

/// Clear of the iso level, so that no two points of a mesh fall together.
float RandomValue(std::mt19937& random) {
    // The margin runs from 0.10 to 0.99, so values fall into 0.01 to 0.90 or 1.10 to 1.99 and stay
    // within the range of 0 to 2.
    const float margin = 0.1f + random() % 90 / 100.0f;
    return random() % 2 ? 1 + margin : 1 - margin;
}

// Looks along z from in front of the grid. The result is empty where the ray meets no collider.
std::optional<engine::RaycastHit> CastForward(float x, float y) {
    return engine::Physics::Raycast({{x, y, -5}, engine::FORWARD});
}

class Grids : public testing::Test {
protected:
    MarchingCubesGrid& Cubes(const std::string& fields = "") {
        return *app.Spawn("MarchingCubesGrid: {m_AutoInitialize: true, " + fields + "}")
                    .GetComponent<MarchingCubesGrid>();
    }
    // The fields go into the grid itself, while the rest adds further components or a rotation to
    // the same object.
    MarchingSquaresGrid& Squares(const std::string& fields = "", const std::string& rest = "") {
        return *app.Spawn("MarchingSquaresGrid: {" + fields + "}\n" + rest).GetComponent<MarchingSquaresGrid>();
    }

    support::TestApp app{RegisterGeometry};
};

TEST(CubeCases, EachRowUsesExactlyTheCrossedEdges) {
    const auto& cases = MarchingCubes::CubeCases::Get();
    // Bit n stands for edge n: 0x109 has bits 0, 3 and 8 set, and the row for case 1 joins exactly
    // the edges 0, 8 and 3.
    EXPECT_THAT(std::span(cases.EDGE_MAP).first(4), ElementsAre(0, 0x109, 0x203, 0x30a));
    EXPECT_THAT(cases.TRIANGULATION_MAP[1], ElementsAre(0, 8, 3));
    EXPECT_THAT(cases.TRIANGULATION_MAP[3], ElementsAre(1, 8, 3, 9, 8, 1));

    std::size_t indexCount = 0;
    for (int cubeCase = 0; cubeCase < MarchingCubes::CASE_COUNT; ++cubeCase) {
        int used = 0;
        // Collects the edges that the triangles touch. Equality with the edge map shows that no
        // crossed edge is left out and no uncrossed one is used, whose vertex would not exist.
        for (const int edge : cases.TRIANGULATION_MAP[cubeCase]) used |= 1 << edge;
        EXPECT_EQ(used, cases.EDGE_MAP[cubeCase]) << cubeCase;
        EXPECT_LE(cases.TRIANGULATION_MAP[cubeCase].size(), 15u) << cubeCase;
        indexCount += cases.TRIANGULATION_MAP[cubeCase].size();
    }
    EXPECT_EQ(indexCount, 820u * 3);
}

TEST_F(Grids, CubesAreSizedInWholeStepsAndChunks) {
    const MarchingCubesGrid& grid = Cubes("m_WorldSize: [1, 1.000005, 1.0001]");
    // There are ten steps to a unit. Size 1 gives 10 steps and 11 vertices, a rounding error of
    // 0.000005 is forgiven, and 0.0001 more costs a whole extra step. In chunks of at most 5
    // steps, 10 need two and 11 need three.
    EXPECT_EQ(grid.MapDimensions(), Vec3i(11, 11, 12));
    EXPECT_EQ(grid.Object().ChildCount(), 2 * 2 * 3);
    EXPECT_EQ(Cubes("m_WorldSize: [1, 0, 1]").Object().ChildCount(), 0);

    Cubes("m_MaxChunkSize: 0");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("chunk size")));
}

TEST_F(Grids, AFullGridIsItsBoxAndAnEmptyOneHasNoCentre) {
    MarchingCubesGrid& grid =
        *app.Spawn("{position: [3, 0, 0], layer: Props, MarchingCubesGrid: {m_WorldSize: [1, 2, 1]}}")
             .GetComponent<MarchingCubesGrid>();
    // Without automatic initialization nothing is built until Initialize is called.
    EXPECT_EQ(grid.Object().ChildCount(), 0);
    grid.Initialize();
    EXPECT_NEAR(Volume(TrianglesOf(grid)), 2, 1e-3);
    EXPECT_TRUE(NearPoint(grid.GetCenter(), {3, 0, 0}));
    EXPECT_EQ(grid.Object().Child(0).Layer(), grid.Object().Layer());
    EXPECT_EQ(grid.GetNormalizedValueInsideSphere({3, 0, 0}, 5), 1);

    grid.Reverse();
    // Reverse changes the values but marks no chunk, so this update still shows the old box. The
    // mesh becomes empty after all chunks are refreshed.
    grid.UpdateGrid();
    EXPECT_FALSE(TrianglesOf(grid).empty());
    grid.RefreshAllChunks();
    grid.UpdateGrid();
    EXPECT_TRUE(TrianglesOf(grid).empty());
    // With no solid vertex there is nothing to average, and NaN tells the caller so.
    EXPECT_TRUE(std::isnan(grid.GetCenter().x));

    grid.m_GridMode = static_cast<MarchingCubesGrid::GridMode>(7);
    EXPECT_EQ(support::MessageThrownBy([&] { grid.Reset(); }), "[Marching Cubes] Unexpected Grid Mode");
    // The reference notices when the object is destroyed, which Unload has done by the next step.
    const engine::Ref<SceneObject> object = grid.Object();
    grid.Unload();
    app.Step();
    EXPECT_FALSE(object);
}

TEST_F(Grids, RandomFieldsGiveClosedSurfacesAroundExactlyTheSolidVertices) {
    MarchingCubesGrid& grid = Cubes("m_WorldSize: [0.7, 0.6, 0.5], m_MaxChunkSize: 3, m_RoundedRectangleRadius: 1");
    std::vector<Vec3i> vertices;
    // The size is 8 by 7 by 6 vertices, and x runs fastest: index 57 becomes (57 % 8, 57 / 8 % 7,
    // 57 / 8 / 7) = (1, 0, 1).
    const Vec3i size = grid.MapDimensions();
    for (int i = 0; i < size.x * size.y * size.z; ++i)
        vertices.emplace_back(i % size.x, i / size.x % size.y, i / size.x / size.y);

    std::mt19937 random(1);
    for (int field = 0; field < 10; ++field) {
        for (const Vec3i& v : vertices) grid.SetVertex(v.x, v.y, v.z, RandomValue(random));
        grid.RefreshAllChunks();
        grid.UpdateGrid();
        const std::vector<Triangle> triangles = TrianglesOf(grid);
        ASSERT_TRUE(IsClosed(triangles));
        for (const Vec3i& v : vertices) {
            // The grid is centred on its object, so a vertex lies at its index over 10, less half
            // the size. The winding number there must be 1 for a solid vertex and 0 for an empty
            // one.
            const Vec3 point = grid.Object().TransformPoint(Vec3(v) / 10.0f - grid.WorldSize() / 2.0f);
            ASSERT_NEAR(WindingNumber(triangles, point), grid.GetVertexValue(v.x, v.y, v.z), 0.01);
        }
    }
}

TEST_F(Grids, BrushesLeaveNoStaleChunkAtASeam) {
    MarchingCubesGrid& cubes = Cubes("m_MaxChunkSize: 2");
    MarchingSquaresGrid& squares = Squares("m_MaxChunkSize: 2");
    std::mt19937 random(2);
    // From -0.6 to 0.6, slightly more than the grid itself, so that some strokes hang over its
    // edge.
    const auto coordinate = [&] { return random() % 1200 / 1000.0f - 0.6f; };
    // An ordinary update rebuilds the chunks that a brush has marked. If rebuilding all of them
    // then changes anything, the brush forgot a chunk, most likely a neighbour that shares the
    // touched vertices.
    const auto expectUpToDate = [](auto& grid) {
        grid.UpdateGrid();
        const std::vector<Triangle> shown = TrianglesOf(grid);
        grid.RefreshAllChunks();
        grid.UpdateGrid();
        EXPECT_TRUE(shown == TrianglesOf(grid));
    };
    for (int stroke = 0; stroke < 60; ++stroke) {
        const Vec3 at{coordinate(), coordinate(), coordinate()};
        // One stroke in three fills and the others dig. Without filling, the cubes would soon be
        // empty and hide mistakes.
        stroke % 3 ? cubes.Dig(at, 0.23f) : cubes.Fill(at, 0.23f);
        stroke % 3 ? squares.Dig(at, 0.07f) : squares.Dig(at, {0.04f, 0.06f}, 30);
        expectUpToDate(cubes);
        expectUpToDate(squares);
    }
}

TEST_F(Grids, DiggingCubesChangesMeshAndColliderOfTheTouchedChunksAtTheUpdate) {
    MarchingCubesGrid& grid = Cubes("m_WorldSize: 2");
    const unsigned farRevision = MeshOf(grid.Object().Child(0)).Revision();
    grid.Dig({0.5f, 0.5f, -1}, 0.3f);
    // The collider still has its old front at z = -1, although the values have already changed.
    EXPECT_NEAR(CastForward(0.51f, 0.52f)->point.z, -1, 1e-3);

    grid.UpdateGrid();
    EXPECT_NEAR(CastForward(0.51f, 0.52f)->point.z, -0.7f, 0.02);
    // The brush is centred on the front face, so half a ball is missing: 2 / 3 * pi * 0.3^3, about
    // 0.057 of the 8 cubic units.
    EXPECT_NEAR(8 - Volume(TrianglesOf(grid)), 2 * engine::PI / 3 * 0.027f, 0.015);
    // The revision counts changes to a mesh, so this chunk, far from the brush, was not rebuilt.
    EXPECT_EQ(MeshOf(grid.Object().Child(0)).Revision(), farRevision);
}

TEST_F(Grids, FillingMakesABallAndOddBrushesChangeNothing) {
    MarchingCubesGrid& grid = Cubes("m_GridMode: Empty");
    grid.Fill({}, 0.2f);
    // None of these radii describes a ball, and NaN fails every ordering comparison, so it can
    // slip through a check for values that are too small.
    for (const float radius : {0.0f, -1.0f, NAN}) grid.Dig({0.01f, 0.01f, 0.01f}, radius);
    // These coordinates are far beyond the range of an int, so they must be limited before they
    // become vertex indices.
    grid.Dig(Vec3(-1e30f), 1);
    grid.Dig(Vec3(1e30f), 1);

    EXPECT_EQ(grid.GetVertex(5, 5, 5), 2);
    EXPECT_EQ(grid.GetVertex(7, 5, 5), 1);
    // The vertices are 0.1 apart. Closer than 0.2 to the centre there are 1 + 6 + 12 + 8 = 27 of
    // them, and the slightly larger radius adds the six that lie exactly 0.2 away along the axes.
    EXPECT_EQ(grid.GetValueInsideSphere({}, 0.2f), 27);
    EXPECT_EQ(grid.GetValueInsideSphere({}, 0.21f), 33);
    // Reading a solid flag outside the grid gives 0, whereas writing there throws. Valid indices
    // run from 0 to 10.
    EXPECT_EQ(grid.GetVertexValue(-1, 5, 5), 0);
    EXPECT_THROW(grid.SetVertex(11, 0, 0, 1), std::out_of_range);
}

TEST_F(Grids, SquaresAreCarvedByDisksAndKeepTheirTotal) {
    MarchingSquaresGrid& grid = Squares();
    EXPECT_EQ(grid.TotalValue(), 242);
    // The disk holds the centre and its four neighbours. Each has a value of 2, of which the part
    // above 0.5 counts.
    EXPECT_EQ(grid.GetMatterInsideDisk({}, 0.1f, 0.5f), 5 * 1.5f);
    EXPECT_EQ(grid.Dig({}, 0), 0);
    // Digging returns the change of the total: the centre loses 2 and its four neighbours, on the
    // rim of the disk, lose 1 each. The diagonal neighbours are outside and keep their 2.
    EXPECT_EQ(grid.Dig({}, 0.1f), -6);
    EXPECT_EQ(grid.TotalValue(), 236);
    EXPECT_THAT((std::array{grid.GetVertex(5, 5), grid.GetVertex(5, 6), grid.GetVertex(6, 6)}), ElementsAre(0, 1, 2));
    EXPECT_THROW(grid.GetVertex(11, 0), std::out_of_range);

    EXPECT_TRUE(CastForward(0.01f, 0.02f));
    grid.UpdateGrid();
    EXPECT_FALSE(CastForward(0.01f, 0.02f));
    EXPECT_TRUE(CastForward(0.21f, 0.02f));

    const MarchingSquaresGrid& rounded = Squares("m_RoundedRectangleRadius: 0.2, m_AddCollider: false");
    EXPECT_NEAR(rounded.GetVertex(0, 0), 0.5f, 1e-4);
    EXPECT_EQ(rounded.GetVertex(5, 0), 2);
    EXPECT_FALSE(rounded.Object().GetComponentInChildren<engine::Collider>());
}

TEST_F(Grids, RectanglesTurnClockwiseInTheGridsFrameAndKeepTheirSizeAtItsEdge) {
    MarchingSquaresGrid& grid = Squares("", "rotation: [0, 90, 0]");
    grid.Dig({}, {0.6f, 0.1f}, 45);
    // Turned clockwise by 45 degrees, the bar runs from the upper left to the lower right. It
    // passes through (7, 3) and misses (7, 7), which it would hit if it turned the other way.
    EXPECT_EQ(grid.GetVertex(7, 3), 0);
    EXPECT_EQ(grid.GetVertex(7, 7), 2);

    grid.Reset();
    // With the grid turned by 90 degrees, this point is the middle of its right edge, column 10.
    // Half of the rectangle hangs outside, and the rest must still reach column 8 instead of
    // shrinking or moving.
    grid.Dig({0, 0, -0.5f}, {0.4f, 0.4f}, 0);
    EXPECT_NEAR(grid.GetVertex(8, 5), 0, 1e-4);
    EXPECT_NEAR(grid.GetVertex(7, 5), 1, 1e-4);
}

TEST_F(Grids, AnExtrudedSlabIsWalledInAllRoundButNotInside) {
    // At this size the last column's texture coordinate falls just short of 1.
    const MarchingSquaresGrid& grid = Squares("m_WorldSize: [4, 0.2], m_Resolution: 50", "MarchingSquaresDepth: ~");
    // Of the 200 by 10 squares, the 198 by 8 inside ones get no walls. The 416 squares along the
    // border get four walls of two triangles each.
    EXPECT_EQ(TrianglesOf(grid, 1).size(), (200 * 10 - 198 * 8) * 4 * 2u);
    EXPECT_TRUE(NearPoint(MeshOf(grid.Object().Child(0)).Normals().front(), -engine::FORWARD));
    EXPECT_FALSE(engine::Physics::Raycast({{-5, 0, 0.5f}, engine::RIGHT}));

    // Without the depth component there is one flat sub-mesh and no normals. The first vertex of
    // the last of the four chunks is the middle of the grid, hence the texture coordinate of a
    // half.
    const engine::Mesh& flat = MeshOf(Squares().Object().Child(3));
    EXPECT_EQ(flat.SubMeshCount(), 1);
    EXPECT_TRUE(flat.Normals().empty());
    EXPECT_TRUE(NearPoint({flat.Uvs().front(), 0}, {0.5f, 0.5f, 0}));
}

TEST_F(Grids, EveryCaseOfASquareExtrudesToAClosedPrism) {
    MarchingSquaresGrid& grid = Squares("m_Resolution: 1", "MarchingSquaresDepth: {m_BackFaces: true}");
    // One solid corner cuts off a triangle with sides of a half, which is 1/8. Two neighbouring
    // corners give 4/8, but two opposite ones 2/8, because they stay separate triangles.
    constexpr std::array AREAS{0, 1, 1, 4, 1, 4, 2, 7, 1, 2, 4, 7, 4, 7, 7, 8};  // In eighths.
    for (int squareCase = 0; squareCase < 16; ++squareCase) {
        // Bit 0 is the corner (0, 0), bit 1 is (1, 0), bit 2 is (0, 1) and bit 3 is (1, 1). Case 6
        // thus fills the two opposite corners (1, 0) and (0, 1).
        for (int corner = 0; corner < 4; ++corner)
            grid.SetVertex(corner % 2, corner / 2, (squareCase >> corner & 1) * 2);
        grid.RefreshAllChunks();
        grid.UpdateGrid();
        std::vector<Triangle> triangles = TrianglesOf(grid);
        // The first sub-mesh holds the front and back faces and the second the walls, so the
        // surface can be closed only with both together. The prism is 1 deep, which makes its
        // volume equal to its area.
        std::ranges::copy(TrianglesOf(grid, 1), std::back_inserter(triangles));
        EXPECT_TRUE(IsClosed(triangles)) << squareCase;
        EXPECT_NEAR(Volume(triangles), AREAS[squareCase] / 8.0f, 1e-5) << squareCase;
    }
}

TEST_F(Grids, LabelsAndMeshAgreeWithAPlainFloodFill) {
    constexpr int SIDE = 11;
    MarchingSquaresGrid& grid = Squares("", "MarchingSquaresLabeling: ~");
    const MarchingSquaresLabeling& labeling = *grid.GetComponent<MarchingSquaresLabeling>();
    std::mt19937 random(3);
    for (int field = 0; field < 20; ++field) {
        for (int i = 0; i < SIDE * SIDE; ++i) grid.SetVertex(i % SIDE, i / SIDE, RandomValue(random));
        grid.RefreshAllChunks();
        grid.UpdateGrid();

        int expected[SIDE][SIDE] = {};
        const std::function<int(int, int, int)> flood = [&](int x, int y, int label) {
            // Also stops at vertices that already have a label, which ends the recursion and makes
            // a second visit count 0. Diagonal neighbours are not followed, so they do not connect
            // regions.
            if (x < 0 || y < 0 || x >= SIDE || y >= SIDE || expected[x][y] || grid.GetVertex(x, y) < 1) return 0;
            expected[x][y] = label;
            return 1 + flood(x + 1, y, label) + flood(x - 1, y, label) + flood(x, y + 1, label) +
                   flood(x, y - 1, label);
        };
        // Regions are numbered in the order in which this scan, row by row, first meets them. The
        // component has to use the same numbering, not merely the same division.
        for (int i = 0, label = 1; i < SIDE * SIDE; ++i) {
            const int x = i % SIDE;
            const int y = i / SIDE;
            if (const int count = flood(x, y, label)) {
                ASSERT_EQ(labeling.Regions().at(label++).Count(), count);
            }
            ASSERT_EQ(labeling.GetLabel(x, y), expected[x][y]);
            // Pulled slightly towards the middle and off the vertex, so that the ray does not run
            // exactly along an edge of the mesh or the outline. Vertex (0, 0) is tested at
            // (-0.4994, -0.4993).
            const Vec2 nearVertex = (Vec2(x, y) / 10.0f - 0.5f) * 0.999f + Vec2(1e-4f, 2e-4f);
            ASSERT_EQ(CastForward(nearVertex.x, nearVertex.y).has_value(), expected[x][y] != 0);
        }
    }
}

TEST_F(Grids, ACutMakesASecondRegionWhoseRecordOutlivesIt) {
    MarchingSquaresGrid& grid = Squares("", "MarchingSquaresLabeling: ~");
    const MarchingSquaresLabeling& labeling = *grid.GetComponent<MarchingSquaresLabeling>();
    // Cuts column 5 out over the whole height. Columns 6 to 10 remain on the right and become
    // region 2, which is the rectangle of 5 by 11 vertices checked below.
    grid.Dig({}, {0.1f, 2}, 0);
    grid.UpdateGrid();
    EXPECT_EQ(labeling.GetDebugString(10, 3), "L2\n");
    const auto& right = labeling.Regions().at(2);
    EXPECT_THAT((std::array{right[0], right[1], right[2]}), ElementsAre(Vec2(7, 0), Vec2(7, 1), Vec2(8, 0)));
    EXPECT_EQ(right.GetRect(), (engine::Rect{{6, 0}, {5, 11}}));
    EXPECT_THROW(labeling.GetLabel(-1, 1), std::out_of_range);

    // Reset also labels the grid anew, without a call to UpdateGrid. The reference to region 2
    // must stay valid through this, so its record is emptied and not removed.
    grid.Reset();
    EXPECT_EQ(labeling.Regions().at(1).Count(), 121);
    EXPECT_EQ(right.Count(), 0);
    EXPECT_THROW(right[0], std::out_of_range);
}

}  // namespace
}  // namespace Tarnwell
