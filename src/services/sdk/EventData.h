#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tarnwell::sdk {

using EventValue = std::variant<std::string, bool, int, std::int64_t, float, double>;

/// The named parameters of an analytics event, in the order they are sent.
using EventData = std::vector<std::pair<std::string, EventValue>>;

}  // namespace Tarnwell::sdk
