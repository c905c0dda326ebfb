/*
 * Derives numbers, ranges and points from one 64-bit state. Each draw goes through `Next`, which
 * advances that state, so results depend on the order and number of earlier calls.
 */
#include "engine/math/Random.h"

#include "engine/host/System.h"

namespace engine {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    // Keeps the top 24 bits, as many as a float holds exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because `max - min` can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the square's corners are redrawn, which keeps the spread even but makes the
        // number of draws vary.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomGenerator::OnUnitSphere() {
    while (true) {
        const Vec3 direction = Normalized(InsideUnitSphere());
        if (direction != Vec3{}) return direction;
    }
}

RandomGenerator& Random() {
    return System<RandomGenerator>();
}

}  // namespace engine
