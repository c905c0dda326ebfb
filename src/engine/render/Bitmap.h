#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A colour in four bytes, with straight alpha.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels are held in [0, 1] and rounded.
    static constexpr Color32 From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    static constexpr std::uint8_t ToByte(float value) {
        return value >= 1 ? 255 : value > 0 ? static_cast<std::uint8_t>(value * 255 + 0.5f) : 0;
    }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

/// Pixels in memory, row after row from the bottom. Reaching outside throws std::out_of_range.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color32 fill = {});

    /// From the bytes of a PNG or JPEG file. Throws std::runtime_error for anything else.
    static Bitmap Decode(std::string_view bytes);
    /// The drawing stretched to `size`. Throws std::runtime_error for text that is no SVG.
    static Bitmap FromSvg(std::string_view svg, Vec2i size);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    Vec2i Size() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }

    std::span<Color32> Pixels() { return m_Pixels; }
    std::span<const Color32> Pixels() const { return m_Pixels; }
    Color32& At(int x, int y) { return m_Pixels[IndexOf(x, y)]; }
    const Color32& At(int x, int y) const { return m_Pixels[IndexOf(x, y)]; }

    Bitmap Block(Vec2i corner, Vec2i size) const;
    void Paste(Vec2i corner, const Bitmap& block);
    /// Averages when it shrinks, and repeats pixels when it grows.
    Bitmap Resized(Vec2i size) const;

    /// Gives fully transparent pixels the colour of the nearest visible one, so that filtering leaves no dark fringe.
    void BleedColors();

private:
    std::size_t IndexOf(int x, int y) const;
    void RequireBlock(Vec2i corner, Vec2i size) const;

    Vec2i m_Size;
    std::vector<Color32> m_Pixels;
};

}  // namespace engine
