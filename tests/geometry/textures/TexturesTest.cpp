/*
 * Checks reading, border finding, gradients and scaling of textures on pictures small enough to
 * work out by hand. Picture turns rows of letters into a texture, and Drawn turns a mask back into
 * such rows, so both sides of a comparison can be read as drawings. Textures count y from the
 * bottom while the drawings start at the top, so both helpers flip the rows.
 */
#include <random>

#include <gmock/gmock.h>

#include "geometry/textures/TextureScale.h"
#include "geometry/textures/TextureUtils.h"

namespace Tarnwell::TextureUtility {
namespace {

using engine::Texture2D;
using engine::Vec2i;
using testing::ElementsAre;
using TextureScale::ThreadData;

/// Top row first: '#' is opaque white, '+' is nearly so, and anything else is transparent black.
Texture2D Picture(const std::vector<std::string_view>& rows) {
    Texture2D texture(Vec2i(rows[0].size(), rows.size()));
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            // With 4 rows, y = 0 reads rows[3], the bottom line of the drawing.
            const char letter = rows[texture.Height() - 1 - y][x];
            if (letter != '.') texture.SetPixel(x, y, engine::WHITE.WithAlpha(letter == '#' ? 1 : 0.99f));
        }
    }
    return texture;
}

// The mask is indexed by column and then by y, and needs at least one column, since the height is
// taken from the first.
std::vector<std::string> Drawn(const TextureUtils::Mask& mask) {
    std::vector<std::string> rows(mask[0].size());
    for (const auto& column : mask) {
        for (std::size_t y = 0; y < rows.size(); ++y) rows[rows.size() - 1 - y] += column[y] ? '#' : '.';
    }
    return rows;
}

// Values follow the order in which the pixels are stored: from left to right, beginning with the
// bottom row.
std::vector<int> Reds(const Texture2D& texture) {
    std::vector<int> reds;
    for (const engine::Color32& pixel : texture.Pixels().Pixels()) reds.push_back(pixel.r);
    return reds;
}

TEST(TextureUtils, ReadsGreyLevelsAndChannelsFromTheBottomLeft) {
    Texture2D texture({3, 2});
    texture.SetPixel(2, 1, {0, 1, 0, 0.2f});
    // Pure green counts for 0.587 of the grey level, and the alpha of 0.2 plays no part in it.
    EXPECT_FLOAT_EQ(TextureUtils::ComputeIntensityFromTexture(texture)(2, 1), 0.587f);
    // Results are indexed from the corner of the rectangle, so the texture's (2, 1) is found at
    // (1, 0).
    EXPECT_FLOAT_EQ(TextureUtils::ComputeIntensityFromTexture(texture, {1, 1, 2, 1})(1, 0), 0.587f);
    EXPECT_FLOAT_EQ(TextureUtils::ComputeChannelIntensityFromTexture(texture, TextureUtils::Channel::A)(2, 1), 0.2f);
    // Starting at x = 2 with a width of 2 would reach x = 3, one past the last column.
    EXPECT_THROW(TextureUtils::ComputeIntensityFromTexture(texture, {2, 0, 2, 1}), std::out_of_range);

    // Passing false leaves the new pixels unapplied, while the default applies them.
    TextureUtils::FillTextureWithColor(texture, TextureUtils::ColorWhiteAlpha0, false);
    EXPECT_EQ(texture.GetPixel(0, 1), TextureUtils::ColorWhiteAlpha0);
    EXPECT_TRUE(texture.HasUnappliedChanges());
    TextureUtils::FillTextureWithColor(texture, TextureUtils::ColorBlackAlpha0);
    EXPECT_FALSE(texture.HasUnappliedChanges());
}

TEST(TextureUtils, FindsBordersByTwoRules) {
    // The '+' is not fully opaque, and that is enough to make its diagonal neighbour at (3, 2) a
    // border under both rules.
    const Texture2D shape = Picture({"####+..",  //
                                     "#####..",  //
                                     "#####.#",  //
                                     "#####.."});
    EXPECT_THAT(Drawn(TextureUtils::GetTextureBordersAsMask(shape)), ElementsAre("#####..",  //
                                                                                 "#..##..",  //
                                                                                 "#...#..",  //
                                                                                 "#####.."));
    // The list is broader than the mask: it also holds the whole rim of the picture and
    // transparent pixels such as (5, 2).
    TextureUtils::Mask listed(7, std::vector<bool>(4));
    for (const Vec2i& pixel : TextureUtils::GetBorderPixels(shape)) listed[pixel.x][pixel.y] = true;
    EXPECT_THAT(Drawn(listed), ElementsAre("#######", "#..####", "#...###", "#######"));
}

TEST(TextureUtils, GradientsAnswerToAStepAndAreZeroOnTheRim) {
    const Texture2D step = Picture({"...##", "...##", "...##"});
    // Each inner list is a column. Beside the step, the weights 1, 2 and 1 meet a difference of 1,
    // which gives 4 at x = 2 and x = 3. Pixels on the rim lack neighbours and stay 0, so a picture
    // of a single pixel has no gradient at all.
    const FloatGrid expected{{0, 0, 0}, {0, 0, 0}, {0, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    EXPECT_EQ(TextureUtils::ComputeTextureChannelGradient(step, TextureUtils::Channel::B), expected);
    EXPECT_NEAR(TextureUtils::ComputeTextureGradient(step)(2, 1), 4, 1e-5);
    EXPECT_EQ(TextureUtils::ComputeTextureGradient(Picture({"#"})), FloatGrid(1, 1));
}

TEST(TextureScale, SamplesPointsOrBlendsAndDropsAlpha) {
    // Halving the size samples the pixels at 0 and 2 on both axes.
    EXPECT_THAT(Reds(*TextureScale::Point(Picture({"####", "#..#", "####", ".###"}), 2, 2)),
                ElementsAre(0, 255, 255, 0));
    // The samples lie at 0, 0.25, 0.5 and 0.75 between the two pixels, so the last one is 191 and
    // full white is not reached. Alpha is 1 even where the source was transparent.
    const auto blended = TextureScale::Bilinear(Picture({".#"}), 4, 2);
    EXPECT_THAT(Reds(*blended), ElementsAre(0, 64, 128, 191, 0, 64, 128, 191));
    EXPECT_EQ(blended->GetPixel(0, 0).a, 1);
    EXPECT_THAT(Reds(*TextureScale::Bilinear(Picture({"#"}), 2, 1)), ElementsAre(255, 255));
}

TEST(TextureScale, GivesTheSamePixelsOnOneThreadOnEightAndInPlace) {
    // Each thread gets 10 / 4 = 2 rows, and the last one also takes the remainder.
    EXPECT_THAT(TextureScale::SplitRows(10, 4),
                ElementsAre(ThreadData{0, 2}, ThreadData{2, 4}, ThreadData{4, 6}, ThreadData{6, 10}));

    engine::Bitmap noise({61, 47});
    std::mt19937 random(1);
    for (engine::Color32& pixel : noise.Pixels()) pixel = std::bit_cast<engine::Color32>(std::uint32_t(random()));
    const Texture2D source(noise);

    // One size enlarges; 20 by 5 has fewer rows than there are threads, so some get none; the last
    // leaves a single pixel.
    for (const Vec2i& size : {Vec2i(150, 99), Vec2i(20, 5), Vec2i(1, 1)}) {
        for (const bool bilinear : {false, true}) {
            // The scaling mode is global and keeps the value set last, so each call sets it anew.
            const auto resized = [&](TextureScale::ScalingMode mode, int threads) {
                *TextureScale::s_ScalingMode = mode;
                return TextureScale::ThreadedScale(source, size.x, size.y, bilinear, threads)->GetPixels();
            };
            // The plain run on one thread is the reference, and the others must match it exactly,
            // not just closely.
            const auto expected = resized(TextureScale::ScalingMode::Memory, 1);
            EXPECT_TRUE(resized(TextureScale::ScalingMode::Performances, 1) == expected);
            EXPECT_TRUE(resized(TextureScale::ScalingMode::Performances, 8) == expected);
        }
    }
}

// An exception that escapes a std::thread ends the program, so a worker's failure has to be
// carried over to the caller.
TEST(TextureScale, RaisesErrorsOnTheCallingThread) {
    EXPECT_THROW(TextureScale::Point(Texture2D(), 0, 4), std::invalid_argument);
    // Every worker fails on a source without pixels.
    EXPECT_THROW(TextureScale::ThreadedScale(Texture2D(engine::Bitmap()), 8, 8, true, 8), std::out_of_range);
}

}  // namespace
}  // namespace Tarnwell::TextureUtility
