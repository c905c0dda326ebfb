/*
 * Compares vectors, points and colors within a tolerance and returns gtest results, so that a
 * failed check prints the actual value.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Color.h"

namespace support {

// The tolerance bounds the length of the whole difference, not each component. A NaN fails, as its
// comparison is false.
inline testing::AssertionResult Near(const engine::Vec4& actual, const engine::Vec4& expected,
                                     float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                       << actual.w << ")";
}

inline testing::AssertionResult NearPoint(const engine::Vec3& actual, const engine::Vec3& expected,
                                          float tolerance = 1e-3f) {
    // Both fourth components are 0, so they add nothing to the distance.
    return Near({actual, 0}, {expected, 0}, tolerance);
}

inline testing::AssertionResult NearColor(const engine::Color& actual, const engine::Color& expected) {
    return Near(actual.ToVec4(), expected.ToVec4());
}

}  // namespace support
