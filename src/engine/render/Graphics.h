#pragma once

#include <memory>
#include <span>

#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;

/// What it took to draw a frame. Counted without a graphics processor too.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Drawing by hand. Each call takes effect at once.
namespace graphics {

/// Of the last frame that was drawn.
const RenderStats& Stats();

/// The last frame that was drawn, opaque. `ReadScreen().EncodePng()` is a screenshot.
Bitmap ReadScreen();
Bitmap Read(const RenderTexture& texture);

void Clear(RenderTexture& target, const Color& color = TRANSPARENT);
/// Stretches one over the other.
void Blit(const Texture& source, RenderTexture& target);
/// The same through a pass of the material's shader, which gets the source as "_MainTex".
void Blit(const Texture& source, RenderTexture& target, const Material& material, int pass = 0);
/// Also sets the material's vectors "_Tap0" to "_Tap3" to the offsets, which are in pixels of the source.
void BlitMultiTap(const Texture& source, RenderTexture& target, Material& material, std::span<const Vec2> offsets);

/// Blends a tinted picture into `area` (pixels from the bottom left), turned counter-clockwise about its centre.
void DrawTexture(RenderTexture& target, const Texture& picture, const Rect& area, const Color& tint = WHITE,
                 float degrees = 0);

/// A texture from a pool, with whatever it held before. It is back in the pool when the last pointer lets go.
std::shared_ptr<RenderTexture> TemporaryTexture(Vec2i size, TextureFormat format = TextureFormat::RGBA32);

/// Shown by the main camera in a development build, for so many game seconds or else for one frame.
/// With `depthTest` what stands in front hides it.
void DrawDebugLine(const Vec3& from, const Vec3& to, const Color& color = WHITE, float duration = 0,
                   bool depthTest = true);

}  // namespace graphics
}  // namespace engine
