/*
 * Sizes a map of vertex values, splits its cells into chunks with a mesh each, and rebuilds just
 * the chunks that were marked. Build has to come first, as it makes both the map and the chunks.
 * MarkDirty then collects places in the chunk list, and UpdateDirtyChunks works them off, each
 * once however often it was marked.
 */
#include "geometry/grid/ChunkedGrid.h"

#include <stdexcept>
#include <utility>

namespace Tarnwell {
namespace {

/// Rounding noise on a whole number of steps must not add a cell.
constexpr float STEP_TOLERANCE = 0.0001f;
constexpr double MAX_VERTEX_COUNT = 1 << 30;

// 10.00005 steps give 10 cells, while 10.3 give 11.
int CellCount(float steps) {
    return steps - std::floor(steps) < STEP_TOLERANCE ? engine::FloorToInt(steps) : engine::CeilToInt(steps);
}

}  // namespace

template <int N>
void ChunkedGrid<N>::Build() {
    // Asking whether all sizes are at least 0, and negating that, also turns away a size that is
    // not a number.
    if (m_Resolution < 1 || m_MaxChunkSize < 1 || !glm::all(glm::greaterThanEqual(m_WorldSize, Vector(0)))) {
        throw std::invalid_argument("A grid needs a resolution and a chunk size of at least 1, and no negative size");
    }
    Index cells;
    // A double, because an int could overflow before the limit is checked.
    double vertexCount = 1;
    for (int axis = 0; axis < N; ++axis) {
        cells[axis] = CellCount(m_WorldSize[axis] * m_Resolution);
        vertexCount *= cells[axis] + 1.0;
    }
    if (vertexCount > MAX_VERTEX_COUNT) throw std::length_error("The grid has too many vertices");

    m_VertexMap.assign(static_cast<std::size_t>(vertexCount), 0);
    m_MapDimensions = cells + 1;
    // 12 cells in chunks of 5 make 3 chunks, with 6, 6 and 3 vertices. An axis without cells gives
    // no chunks at all.
    m_ChunkArraySize = Index(glm::ceil(Vector(cells) / static_cast<float>(m_MaxChunkSize)));

    for (const engine::Ref<GridChunk>& old : std::exchange(m_Chunks, {})) {
        if (old) engine::DestroyNow(old->Object());
    }
    m_DirtyChunks.clear();
    // Visits with x fastest, as Flatten counts, so a flattened chunk index is also its place in
    // m_Chunks.
    ForEachIndex(Index(0), m_ChunkArraySize - 1, [&](const Index& chunk) {
        const Index offset = chunk * m_MaxChunkSize;
        engine::SceneObject& object = engine::CreateObject("Chunk");
        object.SetParent(Object(), engine::Keep::WorldPose);
        m_Chunks.emplace_back(InstantiateChunk(object, offset, glm::min(cells - offset, m_MaxChunkSize) + 1));
    });
}

template <int N>
std::size_t ChunkedGrid<N>::IndexOf(const Index& vertex) const {
    if (!Contains(vertex)) throw std::out_of_range("The vertex lies outside the grid");
    return Flatten(vertex, m_MapDimensions);
}

template <int N>
void ChunkedGrid<N>::MarkDirty(const Index& first, const Index& last) {
    // With chunks of 5 cells, vertex 5 marks chunks 0 and 1, and vertex 6 just chunk 1. In a grid
    // of 10 cells, vertex 10 would give chunk 2, which the clamp brings back to 1.
    if (m_Chunks.empty() || glm::any(glm::greaterThan(first, last))) return;
    // A chunk's first vertex is also the last of the chunk before it.
    ForEachIndex(glm::max(first - 1, 0) / m_MaxChunkSize, glm::min(last / m_MaxChunkSize, m_ChunkArraySize - 1),
                 [&](const Index& chunk) { m_DirtyChunks.insert(Flatten(chunk, m_ChunkArraySize)); });
}

template <int N>
void ChunkedGrid<N>::RefreshAllChunks() {
    MarkDirty(Index(0), m_MapDimensions - 1);
}

template <int N>
void ChunkedGrid<N>::UpdateDirtyChunks() {
    // The set is emptied first, so a chunk marked during a rebuild waits for the next call.
    for (const std::size_t chunk : std::exchange(m_DirtyChunks, {})) m_Chunks.at(chunk)->UpdateMesh();
}

template <int N>
engine::Vec3 ChunkedGrid<N>::GetCenter() const {
    engine::Vec3 sum(0);
    float count = 0;
    for (const engine::Ref<GridChunk>& chunk : m_Chunks) {
        const engine::Bounds bounds = chunk->WorldBounds();
        // An empty mesh has no place of its own and would pull the mean astray.
        if (bounds.extents == engine::Vec3(0)) continue;
        sum += bounds.center;
        ++count;
    }
    return sum / count;
}

template <int N>
void ChunkedGrid<N>::Unload() {
    // Forgetting the chunks makes a dig in the rest of this frame harmless.
    for (const engine::Ref<GridChunk>& chunk : std::exchange(m_Chunks, {})) chunk->Unload();
    m_DirtyChunks.clear();
    engine::Destroy(Object());
}

// The header declares these two as extern; a grid of another dimension would not link.
template class ChunkedGrid<2>;
template class ChunkedGrid<3>;

}  // namespace Tarnwell
