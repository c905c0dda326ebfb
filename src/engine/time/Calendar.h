#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

/// The wall clock of the application's host.
namespace Calendar {
UtcTime UtcNow();
LocalTime LocalNow();
}  // namespace Calendar

}  // namespace engine
