#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// For each pixel of a shape given by its coverage (0 to 1), the distance in pixels to the outline: positive inside.
/// FreeType can do this too, but takes milliseconds for a glyph, which shows as a stutter when new text appears.
std::vector<float> SignedDistances(std::span<const float> coverage, Vec2i size);

}  // namespace engine
