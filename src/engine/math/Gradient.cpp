/*
 * Reads colour gradients from content and evaluates them at a time. Colour and opacity sit in two
 * key lists, and one lookup serves both, so each can have its own times. That lookup is a binary
 * search and needs keys in time order, which the constructor taking vectors establishes; content
 * is routed through it too.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

#include "engine/content/TypeInfo.h"

namespace engine {
namespace {

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::*value, float time, const T& fallback) {
    if (keys.empty()) return fallback;
    // Finds the first key later than `time`, so of several keys at one time the last wins and the
    // value jumps there. With keys at 0, 0.5, 0.5 and 1, time 0.5 starts from the second 0.5. The
    // two checks below keep `next - 1` and `*next` valid.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key& from = *(next - 1);
    return Lerp(from.*value, (*next).*value, InverseLerp(from.time, next->time, time));
}

/// One value, values spread evenly, or [time, value] pairs.
template <class T>
std::vector<std::pair<float, T>> ReadKeys(const Value& value) {
    if (value.IsScalar()) return {{0, value.As<T>()}};
    const std::vector<Value> items = value.Items();
    std::vector<std::pair<float, T>> keys;
    for (const Value& item : items) {
        // `keys.size()` is the index of this item: three items get 0, 0.5 and 1. A lone item gets
        // 0, because the span is empty.
        const float evenTime = InverseLerp(0, static_cast<float>(items.size() - 1), static_cast<float>(keys.size()));
        const bool isTimed = item.IsList() && item.Items().size() == 2;
        keys.push_back(isTimed ? item.As<std::pair<float, T>>() : std::pair(evenTime, item.As<T>()));
    }
    return keys;
}

}  // namespace

Gradient::Gradient(const Color& start, const Color& end)
    : m_Colors{{0, start}, {1, end}}, m_Alphas{{0, start.a}, {1, end.a}} {}

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : m_Colors(std::move(colors)), m_Alphas(std::move(alphas)) {
    std::ranges::stable_sort(m_Colors, {}, &ColorKey::time);
    std::ranges::stable_sort(m_Alphas, {}, &AlphaKey::time);
}

Gradient Gradient::FromContent(const Value& value) {
    if (value.IsMap()) value.AllowOnly({"colors", "alphas"});
    std::vector<ColorKey> colors;
    std::vector<AlphaKey> alphas;
    for (const auto& [time, color] : ReadKeys<Color>(value.IsMap() ? value["colors"] : value)) {
        colors.push_back({time, color});
        // Opacity comes from the colours unless the map has `alphas`, which then replace these
        // keys altogether.
        alphas.push_back({time, color.a});
    }
    if (const auto ownAlphas = value.IsMap() ? value.Find("alphas") : std::nullopt) {
        alphas.clear();
        for (const auto& [time, alpha] : ReadKeys<float>(*ownAlphas)) alphas.push_back({time, alpha});
    }
    return {std::move(colors), std::move(alphas)};
}

Color Gradient::Evaluate(float time) const {
    return Sample(m_Colors, &ColorKey::color, time, WHITE).WithAlpha(Sample(m_Alphas, &AlphaKey::alpha, time, 1.0f));
}

}  // namespace engine
