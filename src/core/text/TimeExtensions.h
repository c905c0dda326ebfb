#pragma once

#include <string>
#include <string_view>

#include "engine/time/Calendar.h"

/// A timestamp is seconds since 1970 on the local clock: no time zone is taken off.
namespace TimeExtensions {

double ToTimestamp(engine::LocalTime value);

double SecondsSinceTimestamp(double timeStamp);
double SecondsUntilTimestamp(double timeStamp);
/// Truncated.
int SecondsSinceTimestamp(int timeStamp);
int SecondsUntilTimestamp(int timeStamp);
double SecondsSince(engine::LocalTime value);
double SecondsUntil(engine::LocalTime value);

/// 3725 is "01:02:05" with hours and "62:05" without.
std::string ToCountdownString(int seconds, bool hasHours);
/// The largest unit only: "1h", "60min", "60s".
std::string ToTimeLeftString(int seconds);
/// Reads up to "days:hours:minutes:seconds". Throws when a part is no whole number.
int FromCountdownString(std::string_view countdown);

}  // namespace TimeExtensions
