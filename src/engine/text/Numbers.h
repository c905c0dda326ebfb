#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Strings.h"

/// Numbers as text, the same on every device: a point before the decimals and commas between the thousands.
namespace engine {

/// Takes white space around the number and a leading sign; floats may have an exponent, or be "Infinity" or "NaN".
/// T is int, unsigned, std::int64_t, std::uint64_t, float or double.
/// Throws FormatError for anything else in the text, and std::overflow_error for a number that T cannot hold.
template <class T>
T ParseNumber(std::string_view text);

/// As ParseNumber, with nothing in place of either error.
template <class T>
std::optional<T> TryParseNumber(std::string_view text);

/// The fewest digits that read back as the same value.
std::string FormatNumber(float value);
std::string FormatNumber(double value);

/// Rounds as a reader would: from the digits that the type really has, halves away from zero. Never gives "-0".
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);

/// As FormatFixed, without trailing zeros: "2.5" and "3".
std::string FormatUpTo(float value, int decimals);
std::string FormatUpTo(double value, int decimals);

/// Puts commas into the whole part of a formatted number: "-1234.5" becomes "-1,234.5".
std::string GroupThousands(std::string number);

}  // namespace engine
