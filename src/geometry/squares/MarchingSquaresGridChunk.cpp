/*
 * Turns a block of the grid's vertex values into a mesh, one cell of four corners at a time.
 * UpdateMesh empties the buffers and passes the cells to March, which picks a shape from the
 * corners that are solid. The Add methods find where the outline crosses the cell's sides, and the
 * Draw methods append points and indices to the buffers, which UpdateMesh then hands to the mesh.
 * Initialize has to come first, as it sets the block, the grid and the optional depth component
 * that the rest reads.
 */
#include "geometry/squares/MarchingSquaresGridChunk.h"

#include "engine/physics/Collider.h"
#include "geometry/squares/MarchingSquaresComponent.h"
#include "geometry/squares/MarchingSquaresGrid.h"

namespace Tarnwell::MarchingSquares {

using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;

void MarchingSquaresGridChunk::Initialize(const Vec2i& offset, const Vec2i& size, float resolutionStep,
                                          MarchingSquaresGrid& grid) {
    m_Offset = offset;
    m_Size = size;
    m_ParentGrid = grid;
    m_DepthComponent = grid.GetComponent<MarchingSquaresDepth>();

    // The middle of the block's vertices, in a space whose origin is the middle of the grid. With
    // offset 4, size 5, a step of 0.5 and a world size of 8, x is (4 + 2) * 0.5 - 4 = -1.
    const Vec2 center = (Vec2(offset) + Vec2(size - 1) / 2.0f) * resolutionStep - grid.WorldSize() / 2.0f;
    SetUp(Vec3(center, 0), resolutionStep, grid.AddCollider());
    // GetUV finds a point's place in the grid by adding the chunk's position alone, which holds
    // only without a rotation.
    Object().SetLocalRotation({});
    m_Renderer->m_Shadows = grid.CastShadows();
}

void MarchingSquaresGridChunk::UpdateMesh() {
    m_Vertices.clear();
    m_UVs.clear();
    for (engine::Mesh::Indices& triangles : m_Triangles) triangles.clear();
    if (m_DepthComponent) m_DepthVector = m_DepthComponent->DepthVector();

    // Five vertices in a row make four cells. A cell's corners all lie in this block, so
    // neighbouring blocks must share a row of vertices to leave no gap.
    for (int y = 0; y < m_Size.y - 1; ++y) {
        for (int x = 0; x < m_Size.x - 1; ++x) March({x, y});
    }

    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetTriangles(m_Triangles[Faces], Faces);
    m_Mesh->SetUvs(m_UVs);
    // At this point the mesh has the triangles of the faces alone, and the collider without walls
    // depends on that order.
    if (m_MeshCollider) m_MeshCollider->SetMesh(m_Mesh);
    if (!m_DepthComponent) return m_Renderer->SetSharedMaterial(m_ParentGrid->Material());

    m_Renderer->SetSharedMaterials({m_ParentGrid->Material(), m_DepthComponent->DepthMaterial()});
    m_Mesh->SetSubMeshCount(static_cast<int>(m_Triangles.size()));
    m_Mesh->SetTriangles(m_Triangles[Walls], Walls);
    m_Mesh->RecalculateNormals();
}

void MarchingSquaresGridChunk::March(const Vec2i& cell) {
    const auto cornerAt = [&](int x, int y) {
        return Corner{GetChunkLocalVertexPosition(cell + Vec2i(x, y)), GetVertex(cell + Vec2i(x, y))};
    };
    const Corner bl = cornerAt(0, 0);
    const Corner br = cornerAt(1, 0);
    const Corner tl = cornerAt(0, 1);
    const Corner tr = cornerAt(1, 1);

    // Each solid corner sets one bit, so the sum names the shape: with bl and tr solid it is 1 | 8
    // = 9, two separate triangles. A cell with no solid corner gives 0, matches no case and draws
    // nothing.
    enum { BL = 1, BR = 2, TL = 4, TR = 8 };
    // clang-format off
    switch (IsSolid(bl.value) * BL | IsSolid(br.value) * BR | IsSolid(tl.value) * TL | IsSolid(tr.value) * TR) {
        case BL: return AddTriangle(bl, tl, br);
        case BR: return AddTriangle(br, bl, tr);
        case TL: return AddTriangle(tl, tr, bl);
        case TR: return AddTriangle(tr, br, tl);

        case BL | BR: return AddQuad(br, bl, tl, tr);
        case BL | TL: return AddQuad(bl, tl, tr, br);
        case BR | TR: return AddQuad(tr, br, bl, tl);
        case TL | TR: return AddQuad(tl, tr, br, bl);

        // Corners that touch only diagonally stay apart.
        case BR | TL: AddTriangle(br, bl, tr); return AddTriangle(tl, tr, bl);
        case BL | TR: AddTriangle(bl, tl, br); return AddTriangle(tr, br, tl);

        case BL | BR | TL: return AddTrapezoid(bl, tl, tr, br);
        case BL | BR | TR: return AddTrapezoid(br, bl, tl, tr);
        case BL | TL | TR: return AddTrapezoid(tl, tr, br, bl);
        case BR | TL | TR: return AddTrapezoid(tr, br, bl, tl);

        // These values put the edge points on the far corners. Inside the grid, nobody would see the walls.
        case BL | BR | TL | TR:
            return AddQuad({bl.position, 0}, {tl.position, 0}, {tr.position, ISO_LEVEL}, {br.position, ISO_LEVEL},
                           IsOnGridBorder(cell));
    }
    // clang-format on
}

// The callers pass the empty end first. Two cells of the chunk that share an edge thus interpolate
// with the same arguments and get the same point, which leaves no crack between them.
Vec3 MarchingSquaresGridChunk::EdgePoint(const Corner& empty, const Corner& solid) {
    return InterpolateVertex(empty.position, solid.position, empty.value, solid.value);
}

void MarchingSquaresGridChunk::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
    const Vec3& pa = a.position;
    const Vec3 pb = EdgePoint(b, a);
    const Vec3 pc = EdgePoint(c, a);
    DrawTriangle(pa, pb, pc);
    if (!m_DepthComponent) return;

    const Vec3& back = m_DepthVector;
    // The first wall stands on the cut through the cell, the other two on the cell's own sides.
    DrawWall(pc, pb, pb + back, pc + back);
    DrawWall(pa + back, pb + back, pb, pa);
    DrawWall(pa + back, pa, pc, pc + back);
    // Swapping two points reverses the winding, so the back faces the other way.
    if (m_DepthComponent->BackFaces()) DrawTriangle(pa, pc, pb, back);
}

void MarchingSquaresGridChunk::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d,
                                       bool hasWalls) {
    const Vec3& pa = a.position;
    const Vec3& pb = b.position;
    const Vec3 pc = EdgePoint(c, b);
    const Vec3 pd = EdgePoint(d, a);
    DrawQuad(pa, pb, pc, pd);
    if (!m_DepthComponent) return;

    const Vec3& back = m_DepthVector;
    if (hasWalls) {
        DrawWall(pb, pb + back, pc + back, pc);
        DrawWall(pd, pc, pc + back, pd + back);
        DrawWall(pa + back, pb + back, pb, pa);
        DrawWall(pa + back, pa, pd, pd + back);
    }
    if (m_DepthComponent->BackFaces()) DrawQuad(pb, pa, pd, pc, back);
}

void MarchingSquaresGridChunk::AddTrapezoid(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    const Vec3& pa = a.position;
    const Vec3& pb = b.position;
    const Vec3& pd = d.position;
    // The two sides that meet at the empty corner are both cut, which gives the shape five points.
    const Vec3 cb = EdgePoint(c, b);
    const Vec3 cd = EdgePoint(c, d);
    DrawTrapezoid(pa, pb, cb, cd, pd);
    if (!m_DepthComponent) return;

    const Vec3& back = m_DepthVector;
    DrawWall(pa + back, pb + back, pb, pa);
    DrawWall(pa + back, pa, pd, pd + back);
    DrawWall(pd + back, pd, cd, cd + back);
    DrawWall(cb, cb + back, cd + back, cd);
    DrawWall(pb, pb + back, cb + back, cb);
    if (m_DepthComponent->BackFaces()) DrawTrapezoid(pb, pa, pd, cd, cb, back);
}

void MarchingSquaresGridChunk::DrawTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& shift) {
    Draw(Faces, {a, b, c}, {0, 1, 2}, shift);
}

void MarchingSquaresGridChunk::DrawQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& shift) {
    Draw(Faces, {a, b, c, d}, {0, 1, 2, 0, 2, 3}, shift);
}

void MarchingSquaresGridChunk::DrawTrapezoid(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& e,
                                             const Vec3& shift) {
    Draw(Faces, {a, b, c, d, e}, {0, 1, 2, 2, 4, 0, 2, 3, 4}, shift);
}

void MarchingSquaresGridChunk::DrawWall(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    Draw(Walls, {a, b, c, d}, {0, 1, 2, 0, 2, 3}, {});
}

void MarchingSquaresGridChunk::Draw(SubMesh meshIndex, std::initializer_list<Vec3> points,
                                    std::initializer_list<std::uint32_t> indices, const Vec3& shift) {
    // Taken before the points go in, to turn the shape's own indices into the mesh's. With 4
    // vertices present, a quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    const auto vertexIndex = static_cast<std::uint32_t>(m_Vertices.size());
    for (const Vec3& point : points) {
        m_Vertices.push_back(point + shift);
        m_UVs.push_back(meshIndex == Faces ? GetUV(point) : Vec2(0));
    }
    for (const std::uint32_t index : indices) m_Triangles[meshIndex].push_back(vertexIndex + index);
}

float MarchingSquaresGridChunk::GetVertex(const Vec2i& vertex) const {
    return m_ParentGrid->GetVertex(m_Offset.x + vertex.x, m_Offset.y + vertex.y);
}

// Centred on the chunk, to match the position from Initialize: with size 5 and a step of 0.5,
// vertex 0 lies at -1 and vertex 4 at 1.
Vec3 MarchingSquaresGridChunk::GetChunkLocalVertexPosition(const Vec2i& vertex) const {
    return {m_ResolutionStep * (Vec2(vertex) - Vec2(m_Size - 1) / 2.0f), 0};
}

Vec2 MarchingSquaresGridChunk::GetUV(const Vec3& point) const {
    const Vec2& worldSize = m_ParentGrid->WorldSize();
    // Half the world size moves the origin from the grid's middle to its corner, so that the
    // division starts from 0 there.
    return (Vec2(point + Object().LocalPosition()) + worldSize / 2.0f) / worldSize;
}

bool MarchingSquaresGridChunk::IsOnGridBorder(const Vec2i& cell) const {
    const Vec2i at = m_Offset + cell;
    // Cells are one fewer than vertices and count from 0: 5 vertices give cells 0 to 3.
    const Vec2i lastCell = m_ParentGrid->MapDimensions() - 2;
    return at.x == 0 || at.y == 0 || at.x == lastCell.x || at.y == lastCell.y;
}

}  // namespace Tarnwell::MarchingSquares
