/*
 * Holds a color as four floats with conversions and per-channel arithmetic. Nothing is clamped, so
 * sums and differences can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

/// Display (sRGB) channels from 0 to 1, with straight alpha. In content: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // A color given by three channels is opaque.
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1, about 0.502 and 0. Bits above the lowest 24 are ignored.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: WHITE * 0.5f is half transparent. Follow with WithAlpha to keep the
    // opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Compares floats exactly, so computed colors may differ by rounding.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

}  // namespace engine
