#pragma once

namespace Tarnwell::Math {

/// A rectangle of pixels, from its bottom left corner.
struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace Tarnwell::Math
