#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"

/// What marching cubes knows about one cell. A case has bit k set when corner k is solid.
namespace Tarnwell::MarchingCubes {

inline constexpr int CASE_COUNT = 256;

/// The lower four, then the four above them.
inline constexpr std::array<engine::Vec3i, 8> CORNERS{
    {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}};

/// The corners that each edge joins.
inline constexpr std::array<std::array<int, 2>, 12> EDGES{
    {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

struct CubeCases {
    /// Worked out at the first call.
    static const CubeCases& Get();

    /// Bit e is set when the surface crosses edge e.
    std::array<int, CASE_COUNT> EDGE_MAP{};
    /// Three edges a triangle, wound to face the solid side.
    std::array<std::vector<int>, CASE_COUNT> TRIANGULATION_MAP;
};

}  // namespace Tarnwell::MarchingCubes
