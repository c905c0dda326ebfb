/*
 * Clears render textures and stamps brushes onto them.
 */
#include "core/extensions/TextureExtensions.h"

#include "engine/render/Graphics.h"

namespace TextureExtensions {

using engine::Vec2;

void ClearRT(engine::RenderTexture& texture) {
    engine::graphics::Clear(texture, engine::TRANSPARENT);
}

void DrawBrushAtUV(engine::RenderTexture& texture, const engine::Texture& brush, const Vec2& uv, float brushSize,
                   const engine::Color& color, float angle) {
    // Flips the vertical share before scaling to pixels: 0.25 from the top of a texture 100 high
    // becomes 75.
    const Vec2 center = Vec2(uv.x, 1 - uv.y) * Vec2(texture.Size());
    engine::graphics::DrawTexture(texture, brush, {center - brushSize * 0.5f, Vec2(brushSize)}, color, -angle);
}

}  // namespace TextureExtensions
