/*
 * Reads numbers, flags, versions and bytes out of text, and replaces character escapes. The three
 * conversions to fractional types share ToReal, which deals with empty text, a percent sign and
 * thousands commas before the parser passed to it sees the digits. Parse errors reach the caller,
 * except that ToVersionInt answers 0 for a part it cannot read and UTF8ToUTF32 falls back to its
 * input.
 */
#include "core/text/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/base/Debug.h"
#include "core/text/NumberExtensions.h"
#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"

namespace StringExtensions {
namespace {

/// Only commas that follow a digit of the whole part go; any other is left for the parser to refuse.
std::string WithoutThousandsSeparators(std::string_view text) {
    std::string number(text);
    const std::size_t first = number.find_first_of("0123456789.");
    if (first == std::string::npos) return number;
    // The run of digits and commas ends at the first other character, or at the end of the text
    // when none is found. In "-1,234.5" it is "1,234", so the sign and the decimals stay
    // untouched.
    const auto end = number.begin() + std::min(number.find_first_not_of("0123456789,", first), number.size());
    number.erase(std::remove(number.begin() + first, end, ','), end);
    return number;
}

template <class T>
T ToReal(std::string_view text, T (*parse)(std::string_view)) {
    if (text.empty()) return 0;
    if (!text.ends_with('%')) return parse(WithoutThousandsSeparators(text));

    text.remove_suffix(1);
    // One percent sign is gone by now, so this refuses texts such as "5%%". A lone "%" leaves an
    // empty text, which goes to the parser instead of counting as 0.
    if (text.find('%') != std::string_view::npos) throw engine::FormatError("Unexpected percentage string");
    return parse(WithoutThousandsSeparators(text)) / 100;
}

constexpr std::string_view ESCAPE_MARK = "U+";
// Exactly five digits belong to an escape, so shorter code points need leading zeros: "U+00041" is
// "A".
constexpr std::size_t ESCAPE_DIGITS = 5;
constexpr std::size_t ESCAPE_LENGTH = ESCAPE_MARK.size() + ESCAPE_DIGITS;

std::optional<char32_t> LeadingEscape(std::string_view text) {
    if (!text.starts_with(ESCAPE_MARK) || text.size() < ESCAPE_LENGTH) return std::nullopt;
    const std::string_view digits = text.substr(ESCAPE_MARK.size(), ESCAPE_DIGITS);
    // Lowercase digits do not count. Since all five are checked here, the conversion below cannot
    // fail or stop early.
    if (digits.find_first_not_of("0123456789ABCDEF") != std::string_view::npos) return std::nullopt;
    std::uint32_t codePoint = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, 16);
    return codePoint;
}

std::string ResolveEscapes(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::optional<char32_t> codePoint = LeadingEscape(text);
        if (!codePoint) {
            // Copies a single byte; characters of several bytes pass through unchanged, one byte
            // at a time.
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        // In "U+U+1F600" the first mark is copied as ordinary text, and the real escape after it
        // then ends up here.
        if (result.ends_with(ESCAPE_MARK)) throw engine::FormatError("A stray U+ stands before an escape");
        // Five digits can still name a surrogate, such as "U+0D800", which is not a character.
        if (!engine::utf8::IsScalar(*codePoint)) throw engine::FormatError("An escape names no character");
        engine::utf8::Append(result, *codePoint);
        text.remove_prefix(ESCAPE_LENGTH);
    }
    return result;
}

}  // namespace

int ToInt(std::string_view value) {
    return value.empty() ? 0 : engine::ParseNumber<int>(value);
}

float ToFloat(std::string_view value) {
    return ToReal(value, engine::ParseNumber<float>);
}

double ToDouble(std::string_view value) {
    return ToReal(value, engine::ParseNumber<double>);
}

Tarnwell::Decimal ToDecimal(std::string_view value) {
    return ToReal(value, Tarnwell::Decimal::Parse);
}

bool ToBool(std::string_view value) {
    return engine::utf8::ToLower(value) != "false";
}

int ToVersionInt(std::string_view version) {
    const std::vector<std::string_view> parts = engine::Split(version, '.');
    // Counts down before each use, so the first part weighs most: "1.2" is 1 × 100 + 2 = 102. The
    // weights depend on the number of parts, so "1.2.0" is 10200, and only versions of equal
    // length compare well.
    int power = static_cast<int>(parts.size());
    std::uint32_t sum = 0;  // Unsigned, because a long version wraps around.
    for (const std::string_view part : parts) {
        const std::optional<int> number = engine::TryParseNumber<int>(part);
        if (!number) return 0;
        sum += static_cast<std::uint32_t>(*number) * static_cast<std::uint32_t>(NumberExtensions::Pow(100, --power));
    }
    return static_cast<int>(sum);
}

std::vector<std::uint8_t> ToBytes(std::string_view str) {
    return {str.begin(), str.end()};
}

std::string FromBytes(std::span<const std::uint8_t> bytes) {
    return engine::utf8::Encode(engine::utf8::Decode(std::string(bytes.begin(), bytes.end())));
}

std::string UTF8ToUTF32(std::string_view str) {
    try {
        return ResolveEscapes(str);
    } catch (const engine::FormatError& error) {
        // The replacement is built in a string of its own, so a fault halfway through leaves
        // nothing half replaced in the result.
        Debug::LogWarningCat("[String Extensions] Exception ", error.what(),
                             " was raised during UTF32ization, returning original string instead");
        return std::string(str);
    }
}

}  // namespace StringExtensions
