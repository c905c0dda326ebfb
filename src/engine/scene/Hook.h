#pragma once

#include <cstddef>

namespace engine {

/// The hooks whose order between types can be declared. `Create` also orders enabling.
enum class Hook { Create, Start, FixedUpdate, Update, LateUpdate };

inline constexpr std::size_t HOOK_COUNT = 5;

}  // namespace engine
