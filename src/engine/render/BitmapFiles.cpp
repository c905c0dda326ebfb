/*
 * Turns image files and SVG text into bitmaps, and bitmaps into PNG or JPEG bytes, with SDL
 * surfaces in between. Surfaces start at the top row and bitmaps at the bottom, so the copies
 * between them flip the rows. A surface is wrapped as soon as the library returns it, which frees
 * it on every path and turns a null into an exception.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/render/Bitmap.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface, std::string_view action) {
    if (!surface) throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

SDL_RWops* OpenForReading(std::string_view bytes) {
    // The stream reads the caller's bytes in place, so they must outlive it. SDL gives no stream
    // for zero bytes.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw std::runtime_error("Cannot read an empty image file");
    return stream;
}

/// Surfaces keep their top row first.
std::byte* RowFromBottom(const Surface& surface, int y) {
    return static_cast<std::byte*>(surface->pixels) + static_cast<std::ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

Bitmap ToBitmap(const Surface& source) {
    // The rasteriser's pictures, and most files', come in this order of bytes already, and a large copy costs fresh
    // memory.
    const bool isRgba = source->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted =
        isRgba ? Surface(nullptr, SDL_FreeSurface)
               : Own(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert an image");
    const Surface& rgba = isRgba ? source : converted;
    Bitmap image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, as the order is reversed and `pitch` may include padding. RGBA32 has
        // its bytes in the order of the fields of `Color32`.
        std::memcpy(static_cast<void*>(&image.At(0, y)), RowFromBottom(rgba, y), rgba->w * sizeof(Color32));
    }
    return image;
}

Surface ToSurface(const Bitmap& image) {
    Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                          "make an image");
    for (int y = 0; y < image.Height(); ++y) {
        std::memcpy(RowFromBottom(surface, y), &image.At(0, y), image.Width() * sizeof(Color32));
    }
    return surface;
}

/// Gathers what `save` writes to a stream.
template <class Save>
std::string Encode(const Bitmap& image, Save save) {
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // A seek only tells the size so far and a write only appends, so this serves encoders that
    // write from front to back.
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (save(ToSurface(image).get(), &stream) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode an image: {}", SDL_GetError()));
    }
    return bytes;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    return ToBitmap(Own(IMG_Load_RW(OpenForReading(bytes), SDL_TRUE), "decode an image"));
}

Bitmap Bitmap::FromSvg(std::string_view svg, Vec2i size) {
    const auto draw = [svg](int width, int height) {
        // This loader leaves its stream open, and each drawing needs a stream that is at its
        // beginning.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(OpenForReading(svg), SDL_RWclose);
        return ToBitmap(Own(IMG_LoadSizedSVG_RW(stream.get(), width, height), "draw an SVG"));
    };
    size = glm::max(size, 1);
    // The library keeps the drawing's proportions: draw it no smaller than asked for, then squeeze it.
    Bitmap image = draw(size.x, 0);
    // A drawing twice as wide as high, wanted at 100x100, first comes out as 100x50, then as
    // 200x100, and is halved in width below.
    if (image.Height() < size.y) image = draw(0, size.y);
    const Vec2i excess = image.Size() - size;
    // One row or column too many is cut off, which spares the picture a resampling. Rows count
    // from the bottom, so starting at `excess.y` drops the lowest.
    if (excess.x >= 0 && excess.y >= 0 && excess.x <= 1 && excess.y <= 1) image = image.Block({0, excess.y}, size);
    // `Resized` averages the colours of transparent pixels too, so they need a visible neighbour's
    // colour first.
    image.BleedColors();
    if (image.Size() == size) return image;
    return image.Resized(size);
}

std::string Bitmap::EncodePng() const {
    // SDL_FALSE, because the stream lies on the stack of `Encode` and has no close function.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, SDL_FALSE); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, SDL_FALSE, quality);
    });
}

}  // namespace engine
