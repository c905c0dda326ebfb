/*
 * Turns text into numbers with std::from_chars and numbers into text with fmt, so no locale takes
 * part. Both parsers share one reader that reports a std::errc: one turns it into an exception,
 * the other into an empty optional. Fixed decimals are rounded on the decimal digits themselves,
 * and the shorter form then strips zeros from that result.
 */
#include "engine/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace engine {
namespace {

template <class T>
std::errc Read(std::string_view text, T& value) {
    // std::from_chars takes neither white space nor a plus sign, so both go first. "+-5" keeps its
    // plus and is therefore refused.
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Tested before the error, so digits followed by other text are malformed even when they would
    // also overflow. An empty text does stop at its end, and its error is returned below.
    if (stop != end) return std::errc::invalid_argument;

    if constexpr (std::is_floating_point_v<T>) {
        // The library also takes "inf" and "nan", which in a table are words.
        if (error == std::errc() && !std::isfinite(value) && !text.ends_with("Infinity") && text != "NaN") {
            return std::errc::invalid_argument;
        }
        // The library reports a number too small for T like one too large. A negative exponent
        // tells them apart: "1e-400" becomes 0, while "1e400" stays an error.
        const bool isTiny = text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
        if (error == std::errc::result_out_of_range && isTiny) {
            value = 0;
            return {};
        }
    }
    return error;
}

// Only for infinities and NaN, in the words that Read accepts. NaN needs its own test, since it
// compares false with 0 and would come out as "-Infinity".
std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

// Carries from the right: "199" becomes "200", and "99" grows to "100". Empty digits become "1",
// which Fixed relies on.
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

// For 2.675 with 2 decimals and 15 digits, the digits are 267500000000000 and 3 are kept. The next
// one is 5, so 267 becomes 268 and the result "2.68", although the double lies slightly below
// 2.675.
std::string Fixed(double value, int decimals, int significantDigits) {
    if (decimals < 0) throw std::invalid_argument("The number of decimals cannot be negative");
    if (!std::isfinite(value)) return NonFiniteText(value);

    // "d.ddde+xx", of which the digits down to the last wanted decimal are kept.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    std::string digits = scientific.substr(0, exponentAt).erase(1, 1);
    // May be zero or negative for small values: 0.006 with 2 decimals keeps none, rounds up to "1"
    // and is padded to "001", giving "0.01". Beyond the significant digits, zeros fill up.
    const int kept = ParseNumber<int>(scientific.substr(exponentAt + 1)) + 1 + decimals;
    const bool roundsUp = kept >= 0 && kept < significantDigits && digits[kept] >= '5';
    digits.resize(std::max(kept, 0), '0');
    if (roundsUp) AddOne(digits);

    // Decided after rounding, so that -0.004 with 2 decimals gives "0.00".
    const bool isNegative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    digits = fmt::format("{:0>{}}", digits, decimals + 1);
    if (decimals > 0) digits.insert(digits.size() - decimals, ".");
    return isNegative ? "-" + digits : digits;
}

std::string WithoutTrailingZeros(std::string number) {
    // Without a point the zeros belong to the whole part: "100" must stay.
    if (number.find('.') == number.npos) return number;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.')) number.pop_back();
    return number;
}

}  // namespace

template <class T>
T ParseNumber(std::string_view text) {
    T value{};
    const std::errc error = Read(text, value);
    if (error == std::errc::result_out_of_range) throw std::overflow_error(fmt::format("\"{}\" is too large", text));
    if (error != std::errc()) {
        throw FormatError(fmt::format("\"{}\" is not a {}number", text, std::is_integral_v<T> ? "whole " : ""));
    }
    return value;
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    T value{};
    return Read(text, value) == std::errc() ? std::optional(value) : std::nullopt;
}

// The template bodies are in this source file, so another T needs a line here to link.
#define INSTANTIATE(T)                           \
    template T ParseNumber<T>(std::string_view); \
    template std::optional<T> TryParseNumber<T>(std::string_view)
INSTANTIATE(int);
INSTANTIATE(unsigned);
INSTANTIATE(std::int64_t);
INSTANTIATE(std::uint64_t);
INSTANTIATE(float);
INSTANTIATE(double);
#undef INSTANTIATE

std::string FormatNumber(float value) {
    return std::isfinite(value) ? fmt::to_string(value) : NonFiniteText(value);
}

std::string FormatNumber(double value) {
    return std::isfinite(value) ? fmt::to_string(value) : NonFiniteText(value);
}

std::string FormatFixed(float value, int decimals) {
    // From 10^7 on a float is whole, and its digits are shown as they are.
    return Fixed(value, decimals, std::abs(value) < 1e7f ? 7 : 9);
}

// A double keeps any decimal number of 15 significant digits; more would show its binary error.
std::string FormatFixed(double value, int decimals) {
    return Fixed(value, decimals, 15);
}

std::string FormatUpTo(float value, int decimals) {
    return WithoutTrailingZeros(FormatFixed(value, decimals));
}

std::string FormatUpTo(double value, int decimals) {
    return WithoutTrailingZeros(FormatFixed(value, decimals));
}

std::string GroupThousands(std::string number) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());
    // Goes from right to left, so earlier commas do not shift the next place: "1234567" becomes
    // "1234,567", then "1,234,567". The strict comparison keeps a comma from standing before the
    // first digit.
    for (; end > first + 3; end -= 3) number.insert(end - 3, ",");
    return number;
}

}  // namespace engine
