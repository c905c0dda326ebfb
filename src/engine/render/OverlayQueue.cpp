/*
 * Gathers a frame's flat triangles into one shared vertex array and one index array, and hands
 * them out again as spans. On-screen batches wait in the order of submission, while world batches
 * are moved into world space on arrival and culled later against each draw list. Entries hold
 * offsets, not pointers, so they stay valid as the arrays grow; a span taken from them does not,
 * and must be used before the next submission or Clear.
 */
#include "engine/render/OverlayQueue.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/StockAssets.h"

namespace engine {

void OverlayQueue::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_OnScreen.clear();
    m_InWorld.clear();
}

void OverlayQueue::Submit(const OverlayBatch& batch) {
    if (!batch.indices.empty()) m_OnScreen.push_back(Store(batch));
}

void OverlayQueue::SubmitInWorld(const OverlayBatch& batch, const Mat4& toWorld, int layer) {
    if (batch.indices.empty()) return;
    Entry entry = Store(batch);
    Vec3 low(INFINITE);
    Vec3 high(-INFINITE);
    // Store has just appended this batch, so everything from its first vertex to the end of the
    // array belongs to it.
    for (OverlayVertex& vertex : std::span(m_Vertices).subspan(entry.firstVertex)) {
        vertex.position = toWorld * Vec4(vertex.position, 1);
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    m_InWorld.push_back({std::move(entry), Vec3(toWorld[3]), Bounds::FromCorners(low, high), layer});
}

void OverlayQueue::CollectInWorld(DrawList& list, LayerMask layers) const {
    for (const auto& [entry, origin, bounds, layer] : m_InWorld) {
        if (!layers.Contains(layer) || !list.Sees(bounds)) continue;
        list.AddFlat(VerticesOf(entry), IndicesOf(entry), *entry.material, entry.texture.get(), list.DepthOf(origin));
    }
}

std::size_t OverlayQueue::AppendOnScreen(RenderPass& pass, std::size_t from, int upTo) const {
    // Stops at the first batch above `upTo`, even if lower ones follow: with orders 0, 5, 0 and
    // `upTo` 0 it returns 1.
    for (; from < m_OnScreen.size() && m_OnScreen[from].order <= upTo; ++from) {
        const Entry& entry = m_OnScreen[from];
        AppendFlat(pass, {.material = entry.material.get(), .texture = entry.texture.get(), .scissor = entry.scissor},
                   VerticesOf(entry), IndicesOf(entry));
    }
    return from;
}

OverlayQueue::Entry OverlayQueue::Store(const OverlayBatch& batch) {
    // The maximum of an empty range is undefined, so both callers turn away batches without
    // indices first. Throwing before anything is appended leaves the queue unchanged. Indices stay
    // relative to the batch's own first vertex.
    if (std::ranges::max(batch.indices) >= batch.vertices.size()) {
        throw std::out_of_range("An overlay batch has an index beyond its vertices");
    }
    Entry entry{m_Vertices.size(), batch.vertices.size(),
                m_Indices.size(),  batch.indices.size(),
                batch.texture,     batch.material ? batch.material : System<StockAssets>().overlay,
                batch.scissor,     batch.order};
    m_Vertices.insert(m_Vertices.end(), batch.vertices.begin(), batch.vertices.end());
    m_Indices.insert(m_Indices.end(), batch.indices.begin(), batch.indices.end());
    return entry;
}

std::span<const OverlayVertex> OverlayQueue::VerticesOf(const Entry& entry) const {
    return std::span(m_Vertices).subspan(entry.firstVertex, entry.vertexCount);
}

std::span<const std::uint32_t> OverlayQueue::IndicesOf(const Entry& entry) const {
    return std::span(m_Indices).subspan(entry.firstIndex, entry.indexCount);
}

}  // namespace engine
