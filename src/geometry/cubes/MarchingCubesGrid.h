#pragma once

#include "engine/render/Renderer.h"
#include "geometry/grid/ChunkedGrid.h"

namespace Tarnwell::MarchingCubes {

/// A solid that can be dug into and filled again. Values change at once, meshes and colliders in `UpdateGrid`.
/// Brushes ignore the object's rotation and scale, so leave it unturned and at scale 1.
///
///     MarchingCubesGrid: {m_AutoInitialize: true, m_WorldSize: [2, 1, 2], m_Resolution: 16, m_Material: materials/lit}
class MarchingCubesGrid final : public ChunkedGrid<3> {
public:
    enum class GridMode { Full, Empty };
    /// The faces of the whole grid that a chunk lies on: M for the first chunk along an axis, plain for the last.
    enum BorderCase : int { MX = 1, X = 2, MY = 4, Y = 8, MZ = 16, Z = 32 };

    /// How far a brush reaches, in radii: the values just outside it shape the surface too.
    static constexpr float RADIUS_SEARCH_MULTIPLIER = 1.2f;

    static void Describe(engine::TypeInfo<MarchingCubesGrid>& type);

    /// Comes before anything else, unless `m_AutoInitialize` is set.
    void Initialize();
    /// Back to the mode's start value, meshes included.
    void Reset();
    /// Rebuilds the chunks that are out of date.
    void UpdateGrid() { UpdateDirtyChunks(); }

    /// Hollows out a ball around a world point. Always true.
    bool Dig(const engine::Vec3& center, float radius);
    /// Adds a solid ball. Always true.
    bool Fill(const engine::Vec3& center, float radius);
    /// Swaps solid and empty. Marks no chunk: follow it with `RefreshAllChunks`.
    void Reverse();

    /// Everything outside the map is empty.
    float GetVertex(int x, int y, int z) const {
        return Contains({x, y, z}) ? m_VertexMap[Flatten({x, y, z}, m_MapDimensions)] : GetOutsideValue();
    }
    /// Marks no chunk. Throws std::out_of_range outside the map.
    void SetVertex(int x, int y, int z, float value) { m_VertexMap[IndexOf({x, y, z})] = value; }
    using ChunkedGrid::GetVertexValue;
    float GetVertexValue(int x, int y, int z) const { return IsSolid(GetVertex(x, y, z)); }

    /// The number of solid vertices strictly inside.
    float GetValueInsideSphere(const engine::Vec3& center, float radius) const;
    /// That number as a share of the whole map.
    float GetNormalizedValueInsideSphere(const engine::Vec3& center, float radius) const;

    engine::ShadowMode Shadows() const { return m_Shadows; }

    bool m_AutoInitialize = false;
    GridMode m_GridMode = GridMode::Full;
    float m_RoundedRectangleRadius = 0;  ///< Anything above 0 bevels the outer edges.
    engine::ShadowMode m_Shadows = engine::ShadowMode::Off;

private:
    using NewValueGetter = float (*)(float potentialNewValue, float oldValue, float refValue);

    static float NewValueDig(float potentialNewValue, float oldValue, float refValue);
    static float NewValueFill(float potentialNewValue, float oldValue, float refValue);
    static BorderCase ComputeBorderCase(const Index& index, const Index& size, int offset);
    static int ComputeBorderCase(int index, int size, int offset);

    void HandleCreate() override;
    GridChunk& InstantiateChunk(engine::SceneObject& object, const Index& offset, const Index& size) override;
    float GetDefaultValue() const;
    float GetOutsideValue() const;
    engine::Vec3 ToGridUnits(const engine::Vec3& worldPoint) const;
    /// The first and last vertex of the box around a point, all in grid units.
    std::pair<Index, Index> BoxAround(const engine::Vec3& center, float reach) const;
    void AlterGrid(const engine::Vec3& center, float radius, NewValueGetter getter);
};

ENGINE_ENUM(MarchingCubesGrid::GridMode, Full, Empty)

}  // namespace Tarnwell::MarchingCubes
