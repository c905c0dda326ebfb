#pragma once

#include <vector>

#include "core/collections/ArrayExtensions.h"
#include "engine/render/Texture.h"
#include "geometry/math/IntRect.h"

/// Measures of a readable texture. Grids are indexed by x and then y, from the bottom left.
namespace Tarnwell::TextureUtility::TextureUtils {

enum class Channel { R, G, B, A };

/// `mask[x][y]`.
using Mask = std::vector<std::vector<bool>>;

inline constexpr engine::Color ColorBlackAlpha0{0, 0, 0, 0};
inline constexpr engine::Color ColorWhiteAlpha0{1, 1, 1, 0};

/// Grey levels.
FloatGrid ComputeIntensityFromTexture(const engine::Texture2D& texture);
/// Indexed from the rectangle's corner. Throws std::out_of_range when it reaches outside.
FloatGrid ComputeIntensityFromTexture(const engine::Texture2D& texture, const Math::IntRect& lookupRect);
FloatGrid ComputeChannelIntensityFromTexture(const engine::Texture2D& texture, Channel c);
/// In the order of the pixels.
void ComputeChannelIntensityFromTexture(const engine::Texture2D& texture, Channel c,
                                        std::vector<float>& textureIntensity);

void FillTextureWithColor(engine::Texture2D& texture, const engine::Color& color, bool apply = true);

/// The visible pixels of whose diagonal neighbours some are fully opaque and some are not. Beyond the texture's edge
/// nothing is opaque.
Mask GetTextureBordersAsMask(const engine::Texture2D& texture);
/// Every pixel, transparent ones too, whose 3 x 3 block is not fully opaque. Row by row.
std::vector<engine::Vec2i> GetBorderPixels(const engine::Texture2D& texture);

/// `gx` answers to changes along the grid's second index, `gy` to those along its first. 0 on the outermost ring.
void ComputeSobelDerivativeAtPixel(const FloatGrid& intensity, int x, int y, float& gx, float& gy);
/// The length of the two.
float ComputeSobelDerivativeAtPixel(const FloatGrid& intensity, int x, int y);
FloatGrid ComputeTextureGradient(const engine::Texture2D& texture);
FloatGrid ComputeTextureChannelGradient(const engine::Texture2D& texture, Channel c);

}  // namespace Tarnwell::TextureUtility::TextureUtils
