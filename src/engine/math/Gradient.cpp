#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::*value, float time, const T& fallback) {
    if (keys.empty()) return fallback;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key& from = *(next - 1);
    return Lerp(from.*value, (*next).*value, InverseLerp(from.time, next->time, time));
}

}  // namespace

Gradient::Gradient(const Color& start, const Color& end)
    : m_Colors{{0, start}, {1, end}}, m_Alphas{{0, start.a}, {1, end.a}} {}

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : m_Colors(std::move(colors)), m_Alphas(std::move(alphas)) {
    std::ranges::stable_sort(m_Colors, {}, &ColorKey::time);
    std::ranges::stable_sort(m_Alphas, {}, &AlphaKey::time);
}

Color Gradient::Evaluate(float time) const {
    return Sample(m_Colors, &ColorKey::color, time, WHITE).WithAlpha(Sample(m_Alphas, &AlphaKey::alpha, time, 1.0f));
}

}  // namespace engine
