#pragma once

#include "engine/render/Renderer.h"
#include "geometry/grid/ChunkedGrid.h"

namespace Tarnwell::MarchingSquares {

class MarchingSquaresComponent;

/// A flat solid in its object's x-y plane, facing -z, that can be carved. Values change at once; meshes and add-ons
/// follow in `UpdateGrid`. Brushes heed the object's rotation but not its scale. The material gets one texture square
/// over the whole grid, and normals only with a MarchingSquaresDepth.
///
///     MarchingSquaresGrid: {m_WorldSize: [4, 6], m_Resolution: 10, m_RoundedRectangleRadius: 0.4}
class MarchingSquaresGrid final : public ChunkedGrid<2> {
public:
    static void Describe(engine::TypeInfo<MarchingSquaresGrid>& type);

    /// Runs on creation.
    void Initialize();
    /// Back to the start shape, meshes included.
    void Reset();
    void UpdateGrid();

    /// Carves a disk around a world point. Gives the change of `TotalValue`: 0 or less.
    float Dig(const engine::Vec3& center, float radius);
    /// The same for a rectangle, turned clockwise by `angle` degrees. The cut ends one step outside it, and reaches
    /// no further along an axis of the grid than twice the rectangle's unturned size.
    float Dig(const engine::Vec3& center, const engine::Vec2& worldSize, float angle);
    /// The sum of what the values inside the disk have over `threshold`.
    float GetMatterInsideDisk(const engine::Vec3& center, float radius, float threshold) const;

    /// These throw std::out_of_range outside the map. Setting marks no chunk and leaves `TotalValue` alone.
    float GetVertex(int x, int y) const { return m_VertexMap[IndexOf({x, y})]; }
    void SetVertex(int x, int y, float value) { m_VertexMap[IndexOf({x, y})] = value; }
    using ChunkedGrid::GetVertexValue;
    float GetVertexValue(int x, int y) const { return IsSolid(GetVertex(x, y)); }

    engine::ShadowMode CastShadows() const { return m_CastShadows; }
    bool AddCollider() const { return m_AddCollider; }
    /// The sum of all values: how much matter is left.
    float TotalValue() const { return m_TotalValue; }

    float m_RoundedRectangleRadius = 0;  ///< Of the start shape's corners, in world units.
    engine::ShadowMode m_CastShadows = engine::ShadowMode::Off;
    bool m_AddCollider = true;

private:
    /// The vertices of a row from `first` to `last`, both included.
    struct Run {
        Index first;
        Index last;
    };

    void HandleCreate() override { Initialize(); }
    GridChunk& InstantiateChunk(engine::SceneObject& object, const Index& offset, const Index& size) override;
    float StartValue(const Index& vertex) const;
    engine::Vec2 ToGridUnits(const engine::Vec3& worldPoint) const;
    /// The first and last vertex within `reach` of `center` along an axis, in grid units.
    std::pair<int, int> Range(int axis, float center, float reach) const;
    std::vector<Run> DiskRuns(const engine::Vec2& center, float radius) const;
    /// Lowers each vertex of a box to `brush(vertex)`, and adds up the change.
    template <class Brush>
    void Carve(const Index& first, const Index& last, Brush brush, float& change);

    std::vector<engine::Ref<MarchingSquaresComponent>> m_Components;
    float m_TotalValue = 0;
};

}  // namespace Tarnwell::MarchingSquares
