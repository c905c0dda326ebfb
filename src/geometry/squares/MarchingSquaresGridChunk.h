#pragma once

#include <array>
#include <initializer_list>

#include "engine/render/Mesh.h"
#include "geometry/grid/GridChunk.h"

namespace Tarnwell::MarchingSquares {

class MarchingSquaresDepth;
class MarchingSquaresGrid;

/// Meshes one block of a grid. Submesh 0 holds the front and the back, submesh 1 the walls; the collider has no walls.
class MarchingSquaresGridChunk final : public GridChunk {
public:
    void Initialize(const engine::Vec2i& offset, const engine::Vec2i& size, float resolutionStep,
                    MarchingSquaresGrid& grid);
    void UpdateMesh() override;

private:
    using Vec3 = engine::Vec3;

    enum SubMesh { Faces, Walls };

    struct Corner {
        Vec3 position;
        float value = 0;
    };

    static Vec3 EdgePoint(const Corner& empty, const Corner& solid);

    // Vertices and cells count from the chunk's offset.

    float GetVertex(const engine::Vec2i& vertex) const;
    Vec3 GetChunkLocalVertexPosition(const engine::Vec2i& vertex) const;
    engine::Vec2 GetUV(const Vec3& point) const;
    bool IsOnGridBorder(const engine::Vec2i& cell) const;
    void March(const engine::Vec2i& cell);

    // A cell's corners come clockwise.

    /// `a` is solid; `b` follows it and `c` precedes it.
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
    /// `a` and `b` are solid.
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, bool hasWalls = true);
    /// All but `c` are solid.
    void AddTrapezoid(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

    void DrawTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& shift = {});
    void DrawQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& shift = {});
    void DrawTrapezoid(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& e,
                       const Vec3& shift = {});
    void DrawWall(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    /// `shift` moves the points, but not their texture coordinates.
    void Draw(SubMesh meshIndex, std::initializer_list<Vec3> points, std::initializer_list<std::uint32_t> indices,
              const Vec3& shift);

    engine::Vec2i m_Offset;  ///< The grid's index of the first vertex.
    engine::Vec2i m_Size;    ///< In vertices.
    engine::Ref<MarchingSquaresGrid> m_ParentGrid;
    std::array<engine::Mesh::Indices, 2> m_Triangles;
    std::vector<engine::Vec2> m_UVs;
    engine::Ref<MarchingSquaresDepth> m_DepthComponent;
    Vec3 m_DepthVector;
};

}  // namespace Tarnwell::MarchingSquares
