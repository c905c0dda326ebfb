#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;

/// A corner of a flat triangle. Pictures and text share the format, and so can share a batch and an atlas page.
///
/// With `faceEdge` 0 the triangle shows texture x `color`. Otherwise the texture's alpha is a distance field that rises
/// towards the inside of a glyph: it shows `color` above `faceEdge` and `outlineColor` from there down to
/// `outlineEdge`, with edges one screen pixel soft at any size.
struct OverlayVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
    Color32 outlineColor;  ///< Its alpha stands alone: fade it together with `color`.
    float faceEdge = 0;
    float outlineEdge = 1;  ///< No outline unless it is below `faceEdge`.
};

/// Triangles of either winding, drawn in order. The spans are copied when the batch is submitted.
struct OverlayBatch {
    std::span<const OverlayVertex> vertices;
    std::span<const std::uint32_t> indices;
    std::shared_ptr<Texture> texture;    ///< White when empty. A camera's RenderTexture will do.
    std::shared_ptr<Material> material;  ///< Empty for the standard look; else its shader gets `texture` as _MainTex.
    std::optional<Rect> scissor;         ///< Screen pixels.
    /// On the screen, the sort order of its canvas: overlay renderers of a lower `overlayOrder` are drawn under it.
    int order = std::numeric_limits<int>::max();
};

/// Takes the flat triangles of one frame. Batches that follow one another with the same texture, material and scissor
/// become one draw call.
class Overlay {
public:
    /// Positions are screen pixels from the bottom left. Drawn after every camera, in the order given.
    virtual void Submit(const OverlayBatch& batch) = 0;

    /// Drawn by the cameras that see `layer`, among the transparent things: culled, sorted, depth-tested and fogged.
    /// Batches with the same `toWorld` keep their order. The scissor is not used.
    virtual void SubmitInWorld(const OverlayBatch& batch, const Mat4& toWorld, int layer) = 0;

protected:
    ~Overlay() = default;
};

/// `source` is called once in every frame that is drawn, after destruction, until the application ends.
void AddOverlaySource(std::function<void(Overlay&)> source);

}  // namespace engine
