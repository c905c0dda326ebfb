#pragma once

#include "engine/time/Calendar.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the last call. Called once a frame.
    virtual double Tick() = 0;
    virtual UtcTime UtcNow() const = 0;
    /// Local time minus universal time.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

}  // namespace engine
