/*
 * Builds colours that differ from a given one in a single component, so calls can be nested to
 * change several.
 */
#pragma once

#include "engine/math/Color.h"

/// All give a copy.
namespace ColorExtensions {

constexpr engine::Color SetR(const engine::Color& c, float r) {
    return {r, c.g, c.b, c.a};
}
constexpr engine::Color SetG(const engine::Color& c, float g) {
    return {c.r, g, c.b, c.a};
}
constexpr engine::Color SetB(const engine::Color& c, float b) {
    return {c.r, c.g, b, c.a};
}
constexpr engine::Color SetA(const engine::Color& c, float a) {
    return c.WithAlpha(a);
}
// Gives the same result as SetA.
constexpr engine::Color SetAlpha(const engine::Color& c, float a) {
    return c.WithAlpha(a);
}

}  // namespace ColorExtensions
