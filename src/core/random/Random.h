#pragma once

#include <algorithm>
#include <concepts>
#include <set>
#include <span>
#include <vector>

#include "core/random/LehmerRandom.h"

/// Picks made with a seeded generator; with none given, the global one. Picking from nothing throws std::out_of_range.
namespace Tarnwell::Math::Random {

using SeededRandom::LehmerRandom;

/// Two draws. Infinite when the first of them is 0.
float RandomGaussian(float mean, float stdDev, LehmerRandom* random = nullptr);
/// A bell over the span, cut off at three deviations.
float RandomGaussianRange(float minValue, float maxValue, LehmerRandom* random = nullptr);
/// Below `maxValue`.
int RandomGaussianRange(int minValue, int maxValue, LehmerRandom* random = nullptr);

/// At most `count` different numbers, in drawing order. Both bounds may be drawn.
std::vector<int> GetRandomNonDuplicateInts(int minValue, int maxValue, int count, LehmerRandom* random = nullptr);

/// The first of `itemCount` items at which the running weight reaches the draw. A `sumWeight` of 0 is worked out.
int GetRandomWeightedIndex(std::size_t itemCount, std::span<const float> weights, float sumWeight,
                           LehmerRandom* random);

template <class T>
T GetRandomElementFromWeightedList(const std::vector<T>& items, std::span<const float> weights, float sumWeight,
                                   LehmerRandom* random, int& index) {
    index = GetRandomWeightedIndex(items.size(), weights, sumWeight, random);
    return items[index];
}

template <class T>
T GetRandomElementFromWeightedList(const std::vector<T>& items, std::span<const float> weights) {
    return items[GetRandomWeightedIndex(items.size(), weights, 0, nullptr)];
}

template <class T>
T GetRandomFromList(const std::vector<T>& items, LehmerRandom* random = nullptr) {
    return items[LehmerRandom::OrGlobal(random).Index(items.size())];
}

/// Sets are ordered ones, so that a seed picks the same item on every platform.
template <class T>
T GetRandomFromHashSet(const std::set<T>& items, LehmerRandom* random = nullptr) {
    return *std::next(items.begin(), LehmerRandom::OrGlobal(random).Index(items.size()));
}

namespace detail {

template <class T>
std::vector<T> DrawOut(std::vector<T> pool, int count, std::invocable<std::size_t> auto drawIndex) {
    std::vector<T> drawn;
    for (; count > 0 && !pool.empty(); --count) {
        const auto item = pool.begin() + drawIndex(pool.size());
        drawn.push_back(std::move(*item));
        pool.erase(item);
    }
    return drawn;
}

}  // namespace detail

/// At most `count` of the items, in drawing order.
template <class T>
std::vector<T> GetRandomNonDuplicates(std::vector<T> items, int count, LehmerRandom* random = nullptr) {
    return detail::DrawOut(std::move(items), count,
                           [random](std::size_t size) { return LehmerRandom::OrGlobal(random).Index(size); });
}

template <class T>
std::vector<T> GetRandomNonDuplicates(const std::set<T>& items, int count, LehmerRandom* random = nullptr) {
    return GetRandomNonDuplicates(std::vector<T>(items.begin(), items.end()), count, random);
}

/// Favours the middle of the list.
template <class T>
std::vector<T> GetRandomGaussianNonDuplicates(std::vector<T> items, int count, LehmerRandom* random = nullptr) {
    return detail::DrawOut(std::move(items), count, [random](std::size_t size) {
        return std::min<std::size_t>(RandomGaussianRange(0, static_cast<int>(size), random), size - 1);
    });
}

}  // namespace Tarnwell::Math::Random
