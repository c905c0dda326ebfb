#pragma once

#include <array>

#include "engine/base/Enum.h"

namespace sablewing::QXJ {

/// The colour of the runner, the rings and the gates, and the index into every table kept per colour.
enum class GameplayColors { Red, Green, Yellow };
ENGINE_ENUM(GameplayColors, Red, Green, Yellow)

inline constexpr std::array ALL_GAMEPLAY_COLORS{GameplayColors::Red, GameplayColors::Green, GameplayColors::Yellow};

/// One value for each of `ALL_GAMEPLAY_COLORS`, found with `IndexOf`.
template <class T>
using PerColor = std::array<T, ALL_GAMEPLAY_COLORS.size()>;

constexpr std::size_t IndexOf(GameplayColors color) {
    return static_cast<std::size_t>(color);
}

}  // namespace sablewing::QXJ
