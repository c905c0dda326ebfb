/*
 * Gives access to the shared FrameTime and to the host's clock; apart from setting the scale, it
 * changes nothing.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/host/Application.h"
#include "engine/host/Clock.h"
#include "engine/time/FrameTime.h"

namespace engine {

float Time::Delta() {
    return System<FrameTime>().delta;
}

float Time::UnscaledDelta() {
    return System<FrameTime>().unscaledDelta;
}

float Time::Now() {
    // Narrowed only here; the sum itself remains a double.
    return static_cast<float>(System<FrameTime>().now);
}

float Time::Real() {
    return static_cast<float>(System<FrameTime>().real);
}

int Time::FrameCount() {
    return System<FrameTime>().frameCount;
}

float Time::Scale() {
    return System<FrameTime>().scale;
}

void Time::SetScale(float scale) {
    constexpr float MAX_SCALE = 100;
    // Negative values and NaN both fail the comparison and give 0.
    System<FrameTime>().scale = scale > 0 ? std::min(scale, MAX_SCALE) : 0;
}

UtcTime Calendar::UtcNow() {
    return App().GetHost().clock->UtcNow();
}

LocalTime Calendar::LocalNow() {
    // Shifts the UTC count by the offset: 23:30 at +2 h becomes 01:30 the next day.
    return LocalTime(UtcNow().time_since_epoch() + App().GetHost().clock->UtcOffset());
}

}  // namespace engine
