/*
 * Turns one block of the grid's values into a triangle mesh for the renderer and the collider.
 * Initialize must come first, as it stores the block's place and the grid that the values are read
 * from. UpdateMesh then sends the block's cells through March, which looks up the cell's case,
 * places a point on each crossed edge and passes the triangles to DrawTriangle.
 */
#include "geometry/cubes/MarchingCubesGridChunk.h"

#include "engine/physics/Collider.h"
#include "geometry/cubes/CubeCases.h"

namespace Tarnwell::MarchingCubes {

using engine::Vec3;
using engine::Vec3i;

void MarchingCubesGridChunk::Initialize(const Vec3i& offset, const Vec3i& size, float resolutionStep,
                                        MarchingCubesGrid::BorderCase borderCase, MarchingCubesGrid& grid) {
    m_Offset = offset;
    m_Size = size;
    m_ParentGrid = grid;
    m_BorderCase = borderCase;
    // The middle of the block: n vertices span n - 1 steps, so an offset of 16, a size of 17 and a
    // step of 1/16 give (8 + 16) / 16 = 1.5.
    SetUp((Vec3(size - 1) / 2.0f + Vec3(offset)) * resolutionStep, resolutionStep, true);
}

void MarchingCubesGridChunk::UpdateMesh() {
    m_Vertices.clear();
    m_Triangles.clear();

    using enum MarchingCubesGrid::BorderCase;
    const auto liesOn = [this](int face) { return (m_BorderCase & face) != 0 ? 1 : 0; };
    // A size of 17 gives cells 0 to 15. A chunk on both faces of an axis runs from -1 to 16, and
    // those extra cells read values from outside the map.
    const Vec3i begin = -Vec3i(liesOn(MX), liesOn(MY), liesOn(MZ));
    const Vec3i end = m_Size - 1 + Vec3i(liesOn(X), liesOn(Y), liesOn(Z));
    for (int z = begin.z; z < end.z; ++z) {
        for (int y = begin.y; y < end.y; ++y) {
            for (int x = begin.x; x < end.x; ++x) March({x, y, z});
        }
    }

    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetTriangles(m_Triangles);
    // Needs the new vertices and triangles, so it follows both.
    m_Mesh->RecalculateNormals();
    m_MeshCollider->SetMesh(m_Mesh);
    m_Renderer->SetSharedMaterial(m_ParentGrid->Material());
    m_Renderer->m_Shadows = m_ParentGrid->Shadows();
}

// With only corner 0 solid the case is 1, and edges 0, 3 and 8 are crossed. A cell that is all
// solid or all empty crosses none and adds nothing.
void MarchingCubesGridChunk::March(const Vec3i& cell) {
    std::array<float, CORNERS.size()> values;
    int cubeCase = 0;
    for (std::size_t corner = 0; corner < CORNERS.size(); ++corner) {
        values[corner] = GetVertex(cell + CORNERS[corner]);
        cubeCase |= IsSolid(values[corner]) << corner;
    }
    const CubeCases& cases = CubeCases::Get();
    const int crossedEdges = cases.EDGE_MAP[cubeCase];
    if (crossedEdges == 0) return;

    const auto positionOf = [&](int corner) {
        return GetWorldVertex(cell + CORNERS[corner]) - Object().LocalPosition();
    };
    std::array<Vec3, EDGES.size()> points;
    for (std::size_t edge = 0; edge < EDGES.size(); ++edge) {
        // Points of uncrossed edges stay unfilled; the case's row names only crossed ones.
        if ((crossedEdges >> edge & 1) == 0) continue;
        const auto [a, b] = EDGES[edge];
        points[edge] = InterpolateVertex(positionOf(a), positionOf(b), values[a], values[b]);
    }

    // Swapping two corners turns a triangle away from the solid.
    const std::vector<int>& row = cases.TRIANGULATION_MAP[cubeCase];
    for (std::size_t i = 0; i < row.size(); i += 3)
        DrawTriangle(points[row[i + 1]], points[row[i]], points[row[i + 2]]);
}

void MarchingCubesGridChunk::DrawTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    // Triangles share no vertices, which keeps the faces flat. The third triangle gets indices 6,
    // 7 and 8.
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), {a, b, c});
    m_Triangles.insert(m_Triangles.end(), {first, first + 1, first + 2});
}

float MarchingCubesGridChunk::GetVertex(const Vec3i& vertex) const {
    const Vec3i at = m_Offset + vertex;
    return m_ParentGrid->GetVertex(at.x, at.y, at.z);
}

Vec3 MarchingCubesGridChunk::GetWorldVertex(const Vec3i& vertex) const {
    return m_ResolutionStep * Vec3(m_Offset + vertex) - m_ParentGrid->WorldSize() / 2.0f;
}

}  // namespace Tarnwell::MarchingCubes
