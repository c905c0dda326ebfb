#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Value;

/// Colours along 0 to 1, blended in straight lines and held beyond the outer keys. Opacity has keys of its own.
///
/// In content:
///
///     "#FF5CC8"                                        one colour
///     ["#FFFFFF", "#FF5CC8", "#FF5CC800"]              spread evenly
///     [[0, "#FFFFFF"], [0.2, "#FF5CC8"]]               [time, colour]
///     {colors: ["#FFFFFF", "#FF5CC8"], alphas: [[0.7, 1], [1, 0]]}    opacity keyed apart
class Gradient {
public:
    struct ColorKey {
        float time = 0;
        Color color;  ///< Its alpha is ignored.
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
        bool operator==(const AlphaKey&) const = default;
    };

    /// Opaque white throughout.
    Gradient() = default;
    Gradient(const Color& start, const Color& end);
    /// The keys may come in any order.
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    static Gradient FromContent(const Value& value);

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<ColorKey> m_Colors;
    std::vector<AlphaKey> m_Alphas;
};

}  // namespace engine
