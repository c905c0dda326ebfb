#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    /// In [min, max); `min` for an empty range.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t m_State;
};

/// The application's generator for cosmetic chance, seeded by its host.
RandomGenerator& Random();

}  // namespace engine
