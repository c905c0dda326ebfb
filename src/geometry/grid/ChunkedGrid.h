#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "geometry/grid/GridChunk.h"

namespace engine {
class Material;
}

namespace Tarnwell {

/// Values from here up are solid.
inline constexpr float ISO_LEVEL = 1;

constexpr bool IsSolid(float value) {
    return value >= ISO_LEVEL;
}

/// Where the surface crosses the way between two vertices, of which one is solid and the other is not.
inline engine::Vec3 InterpolateVertex(const engine::Vec3& p1, const engine::Vec3& p2, float v1, float v2) {
    return engine::Lerp(p1, p2, (ISO_LEVEL - v1) / (v2 - v1));
}

/// One value at each vertex of a regular grid in 2 or 3 dimensions, centred on the object and shown in chunks, so that
/// a change costs only the meshes that it touches. Neighbouring chunks share the vertices on their seam.
template <int N>
class ChunkedGrid : public engine::Component {
public:
    using Vector = glm::vec<N, float>;
    using Index = glm::vec<N, int>;

    static constexpr float DEFAULT_VALUE = 2;  ///< Untouched matter.

    /// 1 for a solid value, else 0.
    static int GetVertexValue(float f) { return IsSolid(f); }

    /// Has the next update rebuild every mesh.
    void RefreshAllChunks();
    /// The mean of the world centres of the meshes. Not a number when there is nothing to show.
    engine::Vec3 GetCenter() const;
    /// Releases the meshes and destroys the grid's object.
    void Unload();

    const Vector& WorldSize() const { return m_WorldSize; }
    const std::shared_ptr<engine::Material>& Material() const { return m_Material; }
    /// Vertices along each axis.
    const Index& MapDimensions() const { return m_MapDimensions; }

    bool Contains(const Index& vertex) const {
        return glm::all(glm::greaterThanEqual(vertex, Index(0))) && glm::all(glm::lessThan(vertex, m_MapDimensions));
    }
    /// The vertex's place in a map with x running fastest. Throws std::out_of_range outside the grid.
    std::size_t IndexOf(const Index& vertex) const;

    Vector m_WorldSize{1};
    int m_Resolution = 10;   ///< Steps to a world unit.
    int m_MaxChunkSize = 5;  ///< Cells along each axis of a chunk.
    std::shared_ptr<engine::Material> m_Material;

protected:
    /// Sizes the map and makes the chunks, in place of any from before.
    void Build();
    /// Marks every chunk that holds a vertex of the box, both corners included.
    void MarkDirty(const Index& first, const Index& last);
    void UpdateDirtyChunks();

    static std::size_t Flatten(const Index& at, const Index& size) {
        std::size_t index = 0;
        for (int axis = N - 1; axis >= 0; --axis) index = index * size[axis] + at[axis];
        return index;
    }

    /// Visits a box, both corners included, with x running fastest.
    template <class Visit>
    static void ForEachIndex(const Index& first, const Index& last, Visit visit) {
        if (glm::any(glm::greaterThan(first, last))) return;
        for (Index at = first;;) {
            visit(at);
            int axis = 0;
            for (; axis < N && at[axis] == last[axis]; ++axis) at[axis] = first[axis];
            if (axis == N) return;
            ++at[axis];
        }
    }

    Index m_MapDimensions{0};
    std::vector<float> m_VertexMap;
    Index m_ChunkArraySize{0};

private:
    /// Makes `object` the chunk of `size` vertices from the vertex `offset` on.
    virtual GridChunk& InstantiateChunk(engine::SceneObject& object, const Index& offset, const Index& size) = 0;

    std::vector<engine::Ref<GridChunk>> m_Chunks;
    std::set<std::size_t> m_DirtyChunks;  ///< Places in `m_Chunks`.
};

extern template class ChunkedGrid<2>;
extern template class ChunkedGrid<3>;

}  // namespace Tarnwell
