#pragma once

#include <optional>
#include <utility>

#include "engine/host/Clock.h"
#include "engine/math/Random.h"

namespace platform {

/// Time passes only as frames are run.
class ManualClock final : public engine::Clock {
public:
    double Tick() override {
        const double seconds = frameTime * (jitter ? jitter->Range(0.25f, 3.0f) : 1) + std::exchange(extraTime, 0);
        now += std::chrono::round<engine::Ticks>(std::chrono::duration<double>(seconds));
        return seconds;
    }
    engine::UtcTime UtcNow() const override { return now; }
    std::chrono::seconds UtcOffset() const override { return utcOffset; }

    double frameTime = 1.0 / 60;
    double extraTime = 0;                           ///< Added to the next frame only.
    std::optional<engine::RandomGenerator> jitter;  ///< Makes frames ragged: a quarter to three times as long.
    engine::UtcTime now = std::chrono::sys_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);
    std::chrono::seconds utcOffset{0};
};

}  // namespace platform
