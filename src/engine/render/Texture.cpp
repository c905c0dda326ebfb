/*
 * Keeps a texture's pixels in memory and decides which of them a device sees. Writes go to
 * `m_Bitmap` and widen `m_Written`; `Apply` copies that region into `m_Shown` and passes it on to
 * `m_Applied`; `TakeUpload` gives a device the region and forgets it. A write has to call
 * `BeginWrite` before it changes a pixel, since that call saves the state still on show. Render
 * textures hold no pixels here, only a size and a device resource that is dropped when the size
 * changes.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

std::vector<Color> ToColors(const Bitmap& image) {
    std::vector<Color> colors;
    colors.reserve(image.Pixels().size());
    for (const Color32& pixel : image.Pixels()) colors.push_back(pixel.ToColor());
    return colors;
}

}  // namespace

void Texture2D::Describe(TypeInfo<Texture2D>& type) {
    type.FromFile({".png", ".jpg"},
                  [](Texture2D& texture, std::string bytes) { texture.Adopt(Bitmap::Decode(bytes)); });
    type.Shorthand("sprite", [](Texture2D& texture, const Value& path) {
        const auto sprite = path.As<std::shared_ptr<Sprite>>();
        if (!sprite) path.Fail("expected a sprite");
        texture.Adopt(sprite->GetTexture()->Pixels());
    });
    type.Field("filter", &Texture2D::m_Filter);
    type.Field("wrap", &Texture2D::m_Wrap);
}

// `Stored` reads `m_Format`, which the base class has set by the time the members are initialized.
Texture2D::Texture2D(Vec2i size, TextureFormat format) : Texture(size, format), m_Bitmap(size, Stored({})) {}

Texture2D::Texture2D(Bitmap image) : Texture(image.Size(), TextureFormat::RGBA32), m_Bitmap(std::move(image)) {}

const Bitmap& Texture2D::Pixels() const {
    RequireReadable();
    return m_Bitmap;
}

std::vector<Color> Texture2D::GetPixels() const {
    return ToColors(Pixels());
}

std::vector<Color> Texture2D::GetPixels(Vec2i corner, Vec2i size) const {
    return ToColors(Pixels().Block(corner, size));
}

Color Texture2D::GetPixel(int x, int y) const {
    // C++ remainders keep the sign of the dividend, hence the second step: x = -1 at width 4 gives
    // -1, then 3.
    const auto inside = [this](int value, int length) {
        return m_Wrap == TextureWrap::Repeat && length > 0 ? (value % length + length) % length
                                                           : Clamp(value, 0, length - 1);
    };
    return Pixels().At(inside(x, Width()), inside(y, Height())).ToColor();
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != m_Bitmap.Pixels().size()) throw std::invalid_argument("A texture takes one colour per pixel");
    BeginWrite({}, m_Size);
    std::ranges::transform(colors, m_Bitmap.Pixels().begin(), [this](Color c) { return Stored(Color32::From(c)); });
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    Color32& pixel = m_Bitmap.At(x, y);
    BeginWrite({x, y}, {1, 1});
    pixel = Stored(Color32::From(color));
}

void Texture2D::SetBlock(Vec2i corner, const Bitmap& block) {
    Bitmap stored = block;
    for (Color32& pixel : stored.Pixels()) pixel = Stored(pixel);
    BeginWrite(corner, block.Size());
    m_Bitmap.Paste(corner, stored);
}

void Texture2D::Adopt(Bitmap pixels) {
    m_Size = pixels.Size();
    m_Bitmap = std::move(pixels);
    // Regions of the old picture mean nothing for the new one, and without `m_Shown` uploads read
    // `m_Bitmap` directly.
    m_Shown.reset();
    m_Written.reset();
    m_Applied.reset();
    Slot().resource.reset();
}

void Texture2D::Apply() {
    if (!m_Written) return;
    // `m_Shown` has a value here, because `BeginWrite` fills it before it sets `m_Written`, and
    // `Adopt` clears both.
    m_Shown->Paste(m_Written->min, m_Bitmap.Block(m_Written->min, m_Written->max - m_Written->min));
    Grow(m_Applied, *m_Written);
    m_Written.reset();
}

std::optional<Texture2D::Upload> Texture2D::TakeUpload(bool whole) const {
    // Copied before the reset below. A whole upload covers what was pending as well, so that is
    // forgotten in either case.
    const std::optional<Region> region = whole ? Region{{}, m_Size} : m_Applied;
    m_Applied.reset();
    if (!region) return std::nullopt;
    return Upload{region->min, (m_Shown ? *m_Shown : m_Bitmap).Block(region->min, region->max - region->min)};
}

void Texture2D::Grow(std::optional<Region>& region, const Region& by) {
    // One box around both: single pixels written at (0, 0) and (7, 7) make 64 travel. `max` is
    // exclusive.
    region = region ? Region{glm::min(region->min, by.min), glm::max(region->max, by.max)} : by;
}

void Texture2D::RequireReadable() const {
    if (!m_IsReadable) throw std::logic_error("The texture is not readable");
}

void Texture2D::BeginWrite(Vec2i corner, Vec2i size) {
    RequireReadable();
    if (!m_Shown) m_Shown = m_Bitmap;
    // Clamped so that `Apply` cuts a block inside the bitmap: in an 8 by 8 texture, corner (-2, 0)
    // and size (4, 4) give (0, 0) to (2, 4).
    Grow(m_Written, {glm::clamp(corner, Vec2i(0), m_Size), glm::clamp(corner + size, Vec2i(0), m_Size)});
}

Color32 Texture2D::Stored(Color32 color) const {
    if (m_Format == TextureFormat::RGB24) color.a = 255;
    return color;
}

void RenderTexture::Describe(TypeInfo<RenderTexture>& type) {
    type.Shorthand("size", [](RenderTexture& texture, const Value& size) { texture.Resize(size.As<Vec2i>()); });
    type.Field("format", &RenderTexture::m_Format);
    type.Field("filter", &RenderTexture::m_Filter);
    type.Field("wrap", &RenderTexture::m_Wrap);
}

void RenderTexture::Resize(Vec2i size) {
    size = glm::max(size, 1);
    // Compared before `m_Size` changes; setting the same size keeps the picture.
    if (size != m_Size) Release();
    m_Size = size;
}

}  // namespace engine
