#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/content/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DeviceResource.h"

namespace engine {

enum class TextureFormat {
    RGBA32,
    RGB24,     ///< Alpha reads as 1.
    RGBAHalf,  ///< Render textures only.
    RHalf,     ///< Render textures only; a device may widen it.
};
enum class TextureFilter { Point, Bilinear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

ENGINE_ENUM(TextureFormat, RGBA32, RGB24, RGBAHalf, RHalf)
ENGINE_ENUM(TextureFilter, Point, Bilinear, Mipmapped)
ENGINE_ENUM(TextureWrap, Clamp, Repeat)

/// Anything that can be sampled. Its (0, 0) is the bottom left corner.
class Texture : public Asset {
public:
    Vec2i Size() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    TextureFormat Format() const { return m_Format; }

    DeviceSlot& Slot() const { return m_Slot; }

    TextureFilter m_Filter = TextureFilter::Bilinear;
    TextureWrap m_Wrap = TextureWrap::Clamp;

protected:
    Texture(Vec2i size, TextureFormat format) : m_Size(size), m_Format(format) {}

    Vec2i m_Size;
    TextureFormat m_Format;

private:
    mutable DeviceSlot m_Slot;
};

/// A texture whose pixels live in memory, bottom row first. Changes show only after `Apply`. In content: the path of
/// a PNG or JPEG file, or `{sprite: sprites/stripes, wrap: Repeat, filter: Mipmapped}`.
class Texture2D final : public Texture {
public:
    /// The part of a texture that a device has yet to take.
    struct Upload {
        Vec2i corner;
        Bitmap pixels;
    };

    static void Describe(TypeInfo<Texture2D>& type);

    /// Starts transparent black, or opaque black without an alpha channel.
    explicit Texture2D(Vec2i size = {1, 1}, TextureFormat format = TextureFormat::RGBA32);
    explicit Texture2D(Bitmap image);

    /// Reading or writing an unreadable texture throws std::logic_error.
    bool IsReadable() const { return m_IsReadable; }
    void MakeUnreadable() { m_IsReadable = false; }

    const Bitmap& Pixels() const;
    std::vector<Color> GetPixels() const;
    /// Throws std::out_of_range when the block reaches outside.
    std::vector<Color> GetPixels(Vec2i corner, Vec2i size) const;
    /// Coordinates outside are clamped or wrapped, as by `m_Wrap`.
    Color GetPixel(int x, int y) const;

    /// Throws std::invalid_argument unless there is one colour for each pixel.
    void SetPixels(std::span<const Color> colors);
    void SetPixel(int x, int y, const Color& color);
    void SetBlock(Vec2i corner, const Bitmap& block);

    /// Shows what was written since the last call. Only the changed region travels, so an atlas can grow cheaply.
    void Apply();
    /// Whether pixels were written and not yet applied.
    bool HasUnappliedChanges() const { return m_Written.has_value(); }

    /// For devices: the pixels as of the last `Apply`; all of them, or those that changed since the previous call.
    std::optional<Upload> TakeUpload(bool whole) const;

private:
    struct Region {
        Vec2i min;
        Vec2i max;
    };

    static void Grow(std::optional<Region>& region, const Region& by);
    void Adopt(Bitmap pixels);
    void RequireReadable() const;
    void BeginWrite(Vec2i corner, Vec2i size);
    Color32 Stored(Color32 color) const;

    Bitmap m_Bitmap;
    std::optional<Bitmap> m_Shown;  ///< Kept apart from `m_Bitmap` from the first write on.
    std::optional<Region> m_Written;
    mutable std::optional<Region> m_Applied;
    bool m_IsReadable = true;
};

/// A picture that lives on the device, drawn into by cameras, blits and compute shaders. It starts transparent black.
/// In content: `{type: RenderTexture, size: [512, 512]}`.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeInfo<RenderTexture>& type);

    explicit RenderTexture(Vec2i size = {256, 256}, TextureFormat format = TextureFormat::RGBA32)
        : Texture(glm::max(size, 1), format) {}

    /// Frees the device's memory; the next use starts from transparent black again.
    void Release() { Slot().resource.reset(); }
    void Resize(Vec2i size);
};

}  // namespace engine
