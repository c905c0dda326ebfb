#pragma once

#include "engine/math/Color.h"

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

namespace TextureExtensions {

/// To transparent black.
void ClearRT(engine::RenderTexture& texture);

/// Stamps a square of `brushSize` pixels, turned clockwise about its centre. Here `uv` runs from the top left.
void DrawBrushAtUV(engine::RenderTexture& texture, const engine::Texture& brush, const engine::Vec2& uv,
                   float brushSize, const engine::Color& color, float angle);

}  // namespace TextureExtensions
