/*
 * Derives grids, masks and lists from a texture's pixels. MakeGrid fills the grids cell by cell,
 * be it from grey levels, from one channel or from the Sobel gradient of either. Pixels come row
 * by row while grids take x first, so the conversion looks up y * width + x. The two border
 * searches go over the bitmap itself and count opaque neighbours with CountOpaque.
 */
#include "geometry/textures/TextureUtils.h"

#include <algorithm>
#include <array>

namespace Tarnwell::TextureUtility::TextureUtils {
namespace {

using engine::Color;
using engine::Texture2D;
using engine::Vec2i;

// Together with CROSS these make up the 3 x 3 block without overlap; the centre belongs to CROSS.
constexpr std::array<Vec2i, 4> DIAGONALS{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
constexpr std::array<Vec2i, 5> CROSS{{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

float GreyLevel(const Color& color) {
    // The weights add up to 1, so white stays at 1 and a grey keeps its value.
    return color.r * 0.299f + color.g * 0.587f + color.b * 0.114f;
}

template <class Cell>
FloatGrid MakeGrid(Vec2i size, Cell cell) {
    FloatGrid grid(size.x, size.y);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) grid(x, y) = cell(x, y);
    }
    return grid;
}

/// How many of the pixels at those offsets exist and are fully opaque.
std::size_t CountOpaque(const engine::Bitmap& pixels, Vec2i center, std::span<const Vec2i> offsets) {
    return std::ranges::count_if(offsets, [&](Vec2i offset) {
        const Vec2i at = center + offset;
        // The bounds are tested first, so that At is not asked for a pixel outside.
        return at.x >= 0 && at.y >= 0 && at.x < pixels.Width() && at.y < pixels.Height() &&
               pixels.At(at.x, at.y).a == 255;
    });
}

FloatGrid GradientOf(const FloatGrid& intensity) {
    return MakeGrid({intensity.Rows(), intensity.Columns()},
                    [&](int x, int y) { return ComputeSobelDerivativeAtPixel(intensity, x, y); });
}

}  // namespace

FloatGrid ComputeIntensityFromTexture(const Texture2D& texture) {
    return ComputeIntensityFromTexture(texture, {0, 0, texture.Width(), texture.Height()});
}

FloatGrid ComputeIntensityFromTexture(const Texture2D& texture, const Math::IntRect& lookupRect) {
    const Vec2i size(lookupRect.width, lookupRect.height);
    const std::vector<Color> pixels = texture.GetPixels({lookupRect.x, lookupRect.y}, size);
    // The pixels are those of the rectangle alone, so its width is the row length, not the
    // texture's: in one 4 wide, (1, 2) is pixel 2 * 4 + 1 = 9.
    return MakeGrid(size, [&](int x, int y) { return GreyLevel(pixels[y * size.x + x]); });
}

void ComputeChannelIntensityFromTexture(const Texture2D& texture, Channel c, std::vector<float>& textureIntensity) {
    // The order has to match Channel, whose value is the index; `at` throws for one past the end.
    constexpr std::array CHANNELS{&Color::r, &Color::g, &Color::b, &Color::a};
    const auto channel = CHANNELS.at(static_cast<std::size_t>(c));
    // The caller's vector is reused, so what it held goes first.
    textureIntensity.clear();
    for (const Color& pixel : texture.GetPixels()) textureIntensity.push_back(pixel.*channel);
}

FloatGrid ComputeChannelIntensityFromTexture(const Texture2D& texture, Channel c) {
    std::vector<float> values;
    ComputeChannelIntensityFromTexture(texture, c, values);
    return MakeGrid(texture.Size(), [&](int x, int y) { return values[y * texture.Width() + x]; });
}

void FillTextureWithColor(Texture2D& texture, const Color& color, bool apply) {
    texture.SetPixels(std::vector<Color>(texture.Pixels().Pixels().size(), color));
    if (apply) texture.Apply();
}

Mask GetTextureBordersAsMask(const Texture2D& texture) {
    const engine::Bitmap& pixels = texture.Pixels();
    // In a texture one pixel thin there are no diagonal neighbours, and all of it is edge.
    const bool isThin = pixels.Width() == 1 || pixels.Height() == 1;
    Mask mask(pixels.Width(), std::vector<bool>(pixels.Height()));
    for (int x = 0; x < pixels.Width(); ++x) {
        for (int y = 0; y < pixels.Height(); ++y) {
            const std::size_t opaque = CountOpaque(pixels, {x, y}, DIAGONALS);
            // In a fully opaque texture a corner pixel finds 1 of 4 and is marked, while an inner
            // one finds 4 and is not. A lone pixel finds 0 and stays unmarked too.
            mask[x][y] = pixels.At(x, y).a > 0 && (isThin || (opaque > 0 && opaque < DIAGONALS.size()));
        }
    }
    return mask;
}

std::vector<Vec2i> GetBorderPixels(const Texture2D& texture) {
    const engine::Bitmap& pixels = texture.Pixels();
    std::vector<Vec2i> border;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const std::size_t opaque = CountOpaque(pixels, {x, y}, DIAGONALS) + CountOpaque(pixels, {x, y}, CROSS);
            // A pixel is left out only if all 9 are opaque. Places outside do not count, so the
            // outermost pixels are always listed: a corner reaches 4 at most.
            if (opaque < DIAGONALS.size() + CROSS.size()) border.emplace_back(x, y);
        }
    }
    return border;
}

void ComputeSobelDerivativeAtPixel(const FloatGrid& intensity, int x, int y, float& gx, float& gy) {
    // Built once, since the gradient comes here for each pixel. The weights of a mask add up to 0,
    // so an even area gives 0.
    static const FloatGrid c_HorizontalSobelMask{{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
    static const FloatGrid c_VerticalSobelMask{{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};
    constexpr auto METHOD = ArrayExtensions::ConvolutionMethod::ZeroOutOfBounds;
    gx = ArrayExtensions::Convolute(intensity, c_HorizontalSobelMask, METHOD, x, y);
    gy = ArrayExtensions::Convolute(intensity, c_VerticalSobelMask, METHOD, x, y);
}

float ComputeSobelDerivativeAtPixel(const FloatGrid& intensity, int x, int y) {
    float gx = 0;
    float gy = 0;
    ComputeSobelDerivativeAtPixel(intensity, x, y, gx, gy);
    // Squaring drops the signs: 3 and -4 give 5.
    return std::sqrt(gx * gx + gy * gy);
}

FloatGrid ComputeTextureGradient(const Texture2D& texture) {
    return GradientOf(ComputeIntensityFromTexture(texture));
}

FloatGrid ComputeTextureChannelGradient(const Texture2D& texture, Channel c) {
    return GradientOf(ComputeChannelIntensityFromTexture(texture, c));
}

}  // namespace Tarnwell::TextureUtility::TextureUtils
