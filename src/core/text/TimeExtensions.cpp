/*
 * Turns local times into seconds, measures the distance from the present, and writes and reads
 * countdowns. Each distance reads the clock anew through Now, which uses the same conversion as
 * the timestamps, so both sides count from the same origin.
 */
#include "core/text/TimeExtensions.h"

#include <fmt/format.h>

#include "engine/math/Math.h"
#include "engine/text/Numbers.h"

namespace TimeExtensions {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

double Now() {
    return ToTimestamp(engine::Calendar::LocalNow());
}

std::string TwoDigits(int value) {
    // The sign counts towards the width, so a negative number needs three places: -5 becomes
    // "-05".
    return fmt::format("{:0{}}", value, value < 0 ? 3 : 2);
}

}  // namespace

double ToTimestamp(engine::LocalTime value) {
    return std::chrono::duration<double, std::milli>(value.time_since_epoch()).count() / 1000;
}

double SecondsSinceTimestamp(double timeStamp) {
    return Now() - timeStamp;
}

double SecondsUntilTimestamp(double timeStamp) {
    return timeStamp - Now();
}

int SecondsSinceTimestamp(int timeStamp) {
    return engine::ToInt(Now() - timeStamp);
}

int SecondsUntilTimestamp(int timeStamp) {
    return engine::ToInt(timeStamp - Now());
}

double SecondsSince(engine::LocalTime value) {
    return SecondsSinceTimestamp(ToTimestamp(value));
}

double SecondsUntil(engine::LocalTime value) {
    return SecondsUntilTimestamp(ToTimestamp(value));
}

std::string ToCountdownString(int seconds, bool hasHours) {
    // The hours are split off and the rest is formatted by the same function: 3725 leaves 125,
    // which is "02:05". Hours do not roll over into days, so 90000 is "25:00:00".
    if (hasHours) return TwoDigits(seconds / HOUR) + ":" + ToCountdownString(seconds % HOUR, false);
    return TwoDigits(seconds / MINUTE) + ":" + TwoDigits(seconds % MINUTE);
}

std::string ToTimeLeftString(int seconds) {
    // The division drops the remainder, so 7199 is still "1h".
    if (seconds > HOUR) return fmt::format("{}h", seconds / HOUR);
    if (seconds > MINUTE) return fmt::format("{}min", seconds / MINUTE);
    return fmt::format("{}s", seconds);
}

int FromCountdownString(std::string_view countdown) {
    constexpr unsigned UNITS[] = {1, MINUTE, HOUR, DAY};
    const std::vector<std::string_view> parts = engine::Split(countdown, ':');
    unsigned seconds = 0;  // Unsigned, so that an absurd countdown wraps around.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Reads from the last part backwards, so that index 0 is always the seconds: "1:02:05" is
        // 5 + 2 × 60 + 1 × 3600 = 3725.
        const int count = engine::ParseNumber<int>(parts[parts.size() - 1 - i]);
        // Parts beyond the days add nothing, but they have been parsed above and still throw when
        // malformed.
        if (i < std::size(UNITS)) seconds += static_cast<unsigned>(count) * UNITS[i];
    }
    return static_cast<int>(seconds);
}

}  // namespace TimeExtensions
