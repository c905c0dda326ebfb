/*
 * Shapes the generator's even draws into bell curves and weighted picks. The ranged forms build on
 * RandomGaussian, which takes two steps whatever comes out, while a weighted pick takes one.
 */
#include "core/random/Random.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/math/Math.h"

namespace Tarnwell::Math::Random {

float RandomGaussian(float mean, float stdDev, LehmerRandom* random) {
    LehmerRandom& generator = LehmerRandom::OrGlobal(random);
    const float u1 = generator.Range(0.0f, 1.0f);
    const float u2 = generator.Range(0.0f, 1.0f);
    // The Box-Muller transform: u1 sets the distance from the mean, and u2 the angle as a share of
    // a full turn.
    const float radius = std::sqrt(-2 * std::log(u1));
    return radius * std::cos(u2 * 6.2831855f) * stdDev + mean;
}

float RandomGaussianRange(float minValue, float maxValue, LehmerRandom* random) {
    // A span of 0 to 60 gives a mean of 30 and a deviation of 10.
    const float value = RandomGaussian((minValue + maxValue) * 0.5f, (maxValue - minValue) / 6, random);
    // An infinite draw over a span of no width is not a number.
    return std::isnan(value) ? minValue : engine::Clamp(value, minValue, maxValue);
}

int RandomGaussianRange(int minValue, int maxValue, LehmerRandom* random) {
    const auto highest = static_cast<float>(std::int64_t{maxValue} - 1);
    return engine::RoundToInt(RandomGaussianRange(static_cast<float>(minValue), highest, random));
}

std::vector<int> GetRandomNonDuplicateInts(int minValue, int maxValue, int count, LehmerRandom* random) {
    std::vector<int> pool;
    // The 64-bit counter can pass the highest int, so the loop ends even when maxValue is that.
    for (std::int64_t value = minValue; value <= maxValue; ++value) pool.push_back(static_cast<int>(value));
    return GetRandomNonDuplicates(std::move(pool), count, random);
}

int GetRandomWeightedIndex(std::size_t itemCount, std::span<const float> weights, float sumWeight,
                           LehmerRandom* random) {
    if (sumWeight == 0) sumWeight = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const float draw = LehmerRandom::OrGlobal(random).Range(0.0f, sumWeight);

    float sum = 0;
    for (std::size_t i = 0; i < itemCount; ++i) {
        if (i == weights.size()) throw std::out_of_range("There are fewer weights than items");
        sum += weights[i];
        // Weights of 1, 2 and 3 with a draw of 2.5 stop at index 1, where the sum reaches 3.
        if (draw <= sum) return static_cast<int>(i);
    }
    // Reached when a given sumWeight is larger than the weights add up to and the draw lies beyond
    // their sum.
    throw std::runtime_error("Unreachable exception");
}

}  // namespace Tarnwell::Math::Random
