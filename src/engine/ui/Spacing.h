#pragma once

#include "engine/base/Enum.h"
#include "engine/math/Shapes.h"

namespace engine {

class Value;

/// In content: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Padding {
    Vec2 min;  ///< Left and bottom.
    Vec2 max;  ///< Right and top.

    static Padding FromContent(const Value& value);

    Vec2 Total() const { return min + max; }
    Rect Inset(const Rect& rect) const { return {rect.min + min, rect.size - Total()}; }
};

/// A part of a rectangle, as fractions of it from the bottom left. In content: a point [x, y], or one of
///
///     top-left     top     top-right      top-stretch       left-stretch
///     left         center  right          middle-stretch    center-stretch
///     bottom-left  bottom  bottom-right   bottom-stretch    right-stretch     stretch
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors FromContent(const Value& value);

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

/// Where something smaller lies in a rectangle. In content: like the anchors that do not stretch.
struct Alignment {
    Vec2 fraction{0.5f};

    static Alignment FromContent(const Value& value);

    /// The bottom left corner of something of that size.
    Vec2 Place(const Vec2& size, const Rect& within) const { return within.min + (within.size - size) * fraction; }
};

/// The axes on which a rectangle takes the size of what it holds.
enum class Fit { None, Width, Height, Both };

constexpr bool FitsAxis(Fit fit, int axis) {
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

ENGINE_ENUM(Fit, None, Width, Height, Both)

}  // namespace engine
