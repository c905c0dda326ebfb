#pragma once

#include "geometry/cubes/MarchingCubesGrid.h"

namespace Tarnwell::MarchingCubes {

/// Meshes one block of a grid, with flat faces. On the grid's border it also meshes one layer of cells outside, which
/// closes the solid.
class MarchingCubesGridChunk final : public GridChunk {
public:
    void Initialize(const engine::Vec3i& offset, const engine::Vec3i& size, float resolutionStep,
                    MarchingCubesGrid::BorderCase borderCase, MarchingCubesGrid& grid);
    void UpdateMesh() override;

private:
    // Vertices and cells count from the chunk's offset.

    float GetVertex(const engine::Vec3i& vertex) const;
    /// In the grid's frame.
    engine::Vec3 GetWorldVertex(const engine::Vec3i& vertex) const;
    void March(const engine::Vec3i& cell);
    void DrawTriangle(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c);

    engine::Vec3i m_Offset;  ///< The grid's index of the first vertex.
    engine::Vec3i m_Size;    ///< In vertices.
    engine::Ref<MarchingCubesGrid> m_ParentGrid;
    engine::Mesh::Indices m_Triangles;
    MarchingCubesGrid::BorderCase m_BorderCase{};
};

}  // namespace Tarnwell::MarchingCubes
