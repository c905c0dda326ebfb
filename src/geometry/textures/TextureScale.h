#pragma once

#include <memory>
#include <vector>

#include "engine/base/Static.h"
#include "engine/render/Texture.h"

/// Resizes a readable texture into a new one without alpha. Call from the main thread. A size below 1 throws
/// std::invalid_argument.
namespace Tarnwell::TextureUtility::TextureScale {

enum class ScalingMode {
    Performances,  ///< On copies of the pixels, with a thread for each processor.
    Memory,        ///< Pixel by pixel from texture to texture, on the calling thread.
};

/// The target rows of one thread, from `start` up to `end`.
struct ThreadData {
    int start = 0;
    int end = 0;

    bool operator==(const ThreadData&) const = default;
};

inline engine::Static<ScalingMode> s_ScalingMode;

int ProcessorCount();
/// One slice for each processor, but no more than there are rows. The last takes the remainder.
std::vector<ThreadData> SplitRows(int rows, int processorCount);

std::shared_ptr<engine::Texture2D> Point(const engine::Texture2D& texture, int newWidth, int newHeight);
/// Stretches the way from the first pixel to the last, and stops one target pixel short of it.
std::shared_ptr<engine::Texture2D> Bilinear(const engine::Texture2D& texture, int newWidth, int newHeight);
/// What a worker throws is thrown here, once all have ended.
std::shared_ptr<engine::Texture2D> ThreadedScale(const engine::Texture2D& texture, int newWidth, int newHeight,
                                                 bool useBilinear, int processorCount = ProcessorCount());

constexpr engine::Color ColorLerpUnclamped(const engine::Color& c1, const engine::Color& c2, float value) {
    return c1 + (c2 - c1) * value;
}

}  // namespace Tarnwell::TextureUtility::TextureScale
