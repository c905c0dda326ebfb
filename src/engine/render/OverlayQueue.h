#pragma once

#include <vector>

#include "engine/render/Overlay.h"
#include "engine/scene/Layers.h"

namespace engine {

class DrawList;
struct RenderPass;

/// Holds a frame's flat triangles until the cameras and the overlay's own pass take them.
class OverlayQueue final : public Overlay {
public:
    void Clear();

    void Submit(const OverlayBatch& batch) override;
    void SubmitInWorld(const OverlayBatch& batch, const Mat4& toWorld, int layer) override;

    void CollectInWorld(DrawList& list, LayerMask layers) const;
    /// From the batch at `from`, those whose order is no more than `upTo`. Returns the index of the next.
    std::size_t AppendOnScreen(RenderPass& pass, std::size_t from, int upTo) const;

private:
    struct Entry {
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
        std::optional<Rect> scissor;
        int order = 0;
    };
    struct WorldEntry {
        Entry entry;
        Vec3 origin;  ///< Sorting by this rather than by the bounds keeps the batches of one canvas in order.
        Bounds bounds;
        int layer = 0;
    };

    Entry Store(const OverlayBatch& batch);
    std::span<const OverlayVertex> VerticesOf(const Entry& entry) const;
    std::span<const std::uint32_t> IndicesOf(const Entry& entry) const;

    std::vector<OverlayVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Entry> m_OnScreen;
    std::vector<WorldEntry> m_InWorld;
};

}  // namespace engine
