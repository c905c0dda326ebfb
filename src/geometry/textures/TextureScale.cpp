/*
 * Resizes by working backwards from the target: for a target pixel, Resize finds the place in the
 * source and reads one pixel there, or blends four. ThreadedScale sets up the ratios and the means
 * to read and write, then either runs all rows on the calling thread or splits them with SplitRows
 * and hands the slices to RunSlices. In the threaded mode the textures are touched only before and
 * after the slices run.
 */
#include "geometry/textures/TextureScale.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Tarnwell::TextureUtility::TextureScale {
namespace {

using engine::Color;
using engine::Texture2D;

/// The arithmetic of one resize, apart from where the pixels are kept. Threads only read it.
struct Resize {
    /// `read(x, y)` gives a pixel of the source, and `write(x, y, color)` sets one of the target.
    void Scale(const ThreadData& slice, auto read, auto write) const {
        // The blend reads one pixel further right and up. A source one pixel wide has none there:
        // its ratio is 0, so x is 0, and x + 1 is brought back to 0.
        const auto clamped = [&](int x, int y) { return read(std::min(x, w - 1), std::min(y, h - 1)); };
        for (int y = slice.start; y < slice.end; ++y) {
            for (int x = 0; x < w2; ++x)
                write(x, y, useBilinear ? BilinearScale(x, y, clamped) : PointScale(x, y, clamped));
        }
    }

    Color PointScale(int x, int y, auto read) const {
        return read(static_cast<int>(x * ratioX), static_cast<int>(y * ratioY));
    }

    Color BilinearScale(int x, int y, auto read) const {
        const int xf = static_cast<int>(x * ratioX);
        const int yf = static_cast<int>(y * ratioY);
        // The fraction is the weight of the further pixel: at 2.625, pixel 2 counts 0.375 and
        // pixel 3 counts 0.625.
        const float xl = x * ratioX - xf;
        return ColorLerpUnclamped(ColorLerpUnclamped(read(xf, yf), read(xf + 1, yf), xl),
                                  ColorLerpUnclamped(read(xf, yf + 1), read(xf + 1, yf + 1), xl), y * ratioY - yf);
    }

    int w;         ///< Of the source.
    int h;         ///< Of the source.
    int w2;        ///< Of the target.
    float ratioX;  ///< Source pixels to a target pixel.
    float ratioY;
    bool useBilinear;
};

// From 4 pixels to 8, the ratio without blending is 4 / 8 = 0.5, and target pixel 7 falls at 3.5,
// cut to 3. The bilinear one is 1 / (8 / 3) = 0.375, and pixel 7 falls at 2.625. A single source
// pixel has no distance to cover, so its ratio is 0.
float Ratio(int sourceSize, int newSize, bool useBilinear) {
    if (!useBilinear) return static_cast<float>(sourceSize) / newSize;
    return sourceSize > 1 ? 1 / (static_cast<float>(newSize) / (sourceSize - 1)) : 0;
}

/// The last slice runs on the calling thread, each of the others on a worker.
void RunSlices(const std::vector<ThreadData>& slices, const std::function<void(const ThreadData&)>& work) {
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t finishCount = 0;
    std::exception_ptr firstError;

    const auto run = [&](const ThreadData& slice) {
        std::exception_ptr error;
        // An exception that left a worker's function would end the program, so it is kept for the
        // calling thread.
        try {
            work(slice);
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        // The first slice to finish with an error wins, whatever its place in the list.
        if (!firstError) firstError = std::move(error);
        ++finishCount;
        finished.notify_one();
    };

    // Declared last, so that they are joined before what they use is gone.
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i + 1 < slices.size(); ++i) workers.emplace_back(run, slices[i]);
    // Needs at least one slice, which SplitRows guarantees.
    run(slices.back());

    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return finishCount == slices.size(); });
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace

int ProcessorCount() {
    // hardware_concurrency gives 0 when the number is not known.
    return std::max<int>(std::thread::hardware_concurrency(), 1);
}

std::vector<ThreadData> SplitRows(int rows, int processorCount) {
    // At least 1, so that the division below also works for no rows or no processors.
    const int cores = std::max(std::min(processorCount, rows), 1);
    const int slice = rows / cores;
    std::vector<ThreadData> slices;
    for (int i = 0; i < cores; ++i) slices.push_back({i * slice, (i + 1) * slice});
    // 10 rows on 4 processors give 2 each: 0 to 2, 2 to 4, 4 to 6, and then 6 to 10 instead of 6
    // to 8.
    slices.back().end = rows;
    return slices;
}

std::shared_ptr<Texture2D> Point(const Texture2D& texture, int newWidth, int newHeight) {
    return ThreadedScale(texture, newWidth, newHeight, false);
}

std::shared_ptr<Texture2D> Bilinear(const Texture2D& texture, int newWidth, int newHeight) {
    return ThreadedScale(texture, newWidth, newHeight, true);
}

std::shared_ptr<Texture2D> ThreadedScale(const Texture2D& texture, int newWidth, int newHeight, bool useBilinear,
                                         int processorCount) {
    if (newWidth < 1 || newHeight < 1) throw std::invalid_argument("A texture cannot be resized to less than a pixel");
    const Resize resize{.w = texture.Width(),
                        .h = texture.Height(),
                        .w2 = newWidth,
                        .ratioX = Ratio(texture.Width(), newWidth, useBilinear),
                        .ratioY = Ratio(texture.Height(), newHeight, useBilinear),
                        .useBilinear = useBilinear};
    auto destTexture = std::make_shared<Texture2D>(engine::Vec2i(newWidth, newHeight), engine::TextureFormat::RGB24);

    if (*s_ScalingMode == ScalingMode::Memory) {
        const engine::Bitmap& sourceTexture = texture.Pixels();
        const auto read = [&](int x, int y) { return sourceTexture.At(x, y).ToColor(); };
        const auto write = [&](int x, int y, const Color& color) { destTexture->SetPixel(x, y, color); };
        resize.Scale({0, newHeight}, read, write);
    } else {
        const std::vector<Color> texColors = texture.GetPixels();
        // Widened before the multiplication, since the product could overflow an int.
        std::vector<Color> newColors(static_cast<std::size_t>(newWidth) * newHeight);
        // No two slices share a row, so the colours need no lock.
        const auto read = [&](int x, std::size_t y) { return texColors.at(y * resize.w + x); };
        const auto write = [&](int x, std::size_t y, const Color& color) { newColors[y * resize.w2 + x] = color; };
        RunSlices(SplitRows(newHeight, processorCount),
                  [&](const ThreadData& slice) { resize.Scale(slice, read, write); });
        // RunSlices returns once all slices have ended, so the colours are complete here.
        destTexture->SetPixels(newColors);
    }
    destTexture->Apply();
    return destTexture;
}

}  // namespace Tarnwell::TextureUtility::TextureScale
