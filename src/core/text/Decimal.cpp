/*
 * Does decimal arithmetic on a 96-bit whole number with a sign and a scale of 0 to 28, the count
 * of digits after the point. Operators unpack their operands into Exact, work digit by digit, and
 * pack arithmetic results through Rounded, so that rounding happens once. Sums and products are
 * exact until then; a quotient goes at most one digit past the largest scale, plus a mark for what
 * is left over. Results that are too large throw std::overflow_error.
 */
#include "core/text/Decimal.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/text/Strings.h"

namespace Tarnwell {
namespace {

using Magnitude = unsigned __int128;

constexpr int MAX_SCALE = 28;
// The 32 bits left free in a Magnitude give room for one more multiplication by ten, in Shortened
// and in division.
constexpr Magnitude MAX_MAGNITUDE = (Magnitude{1} << 96) - 1;
constexpr std::uint32_t SIGN_BIT = 0x8000'0000;
constexpr std::uint32_t SCALE_BITS = 0x00FF'0000;

int ScaleOf(const Decimal::Words& words) {
    return static_cast<int>((words.flags & SCALE_BITS) >> 16);
}

Magnitude MagnitudeOf(const Decimal::Words& words) {
    return Magnitude{words.hi} << 64 | Magnitude{words.mid} << 32 | words.lo;
}

/// A number of any length, on which sums and products are done as on paper before they are rounded once.
struct Exact {
    std::vector<int> digits;  ///< Least significant first.
    int scale = 0;
    bool isNegative = false;

    static Exact From(const Decimal::Words& words) {
        Exact number{.scale = ScaleOf(words), .isNegative = (words.flags & SIGN_BIT) != 0};
        // Zero gets no digits at all, which Shortened reads as 0.
        for (Magnitude rest = MagnitudeOf(words); rest > 0; rest /= 10) number.digits.push_back(rest % 10);
        return number;
    }

    // Adds zeros at the low end, which keeps the value: 1.5 is {5, 1} at scale 1 and {0, 5, 1} at
    // scale 2.
    void Widen(int newScale) {
        if (newScale <= scale) return;
        digits.insert(digits.begin(), newScale - scale, 0);
        scale = newScale;
    }

    /// Brings every digit into 0 to 9. False when the digits stood for a negative number.
    bool Carry() {
        int carry = 0;
        for (int& digit : digits) {
            const int sum = digit + carry;
            // A C++ remainder keeps the sign, hence the second step: a sum of -2 becomes the digit
            // 8, and (-2 - 8) / 10 carries -1.
            digit = (sum % 10 + 10) % 10;
            carry = (sum - digit) / 10;
        }
        for (; carry > 0; carry /= 10) digits.push_back(carry % 10);
        return carry == 0;
    }

    /// The magnitude without its last `dropped` digits, rounded; above MAX_MAGNITUDE when it does not fit.
    Magnitude Shortened(int dropped) const {
        const int count = static_cast<int>(digits.size());
        Magnitude kept = 0;
        for (int i = count - 1; i >= dropped && kept <= MAX_MAGNITUDE; --i) kept = kept * 10 + digits[i];
        // Dropping more digits than there are leaves less than a tenth of a unit, which rounds to
        // zero.
        if (dropped == 0 || dropped > count) return kept;

        const int first = digits[dropped - 1];
        const bool hasMore = std::any_of(digits.begin(), digits.begin() + dropped - 1, [](int d) { return d != 0; });
        // An exact half goes to the even neighbour: 25 less one digit gives 2 and 35 gives 4, but
        // 251 less two gives 3.
        return kept + (first > 5 || (first == 5 && (hasMore || kept % 2 == 1)));
    }

    Decimal Rounded() const {
        // Keeps as many decimals as fit. Each try starts again from the full digits, so nothing is
        // rounded twice.
        for (int newScale = std::min(scale, MAX_SCALE); newScale >= 0; --newScale) {
            const Magnitude magnitude = Shortened(scale - newScale);
            if (magnitude > MAX_MAGNITUDE) continue;
            // A negative value that rounds away to nothing becomes a plain 0, without a sign.
            const std::uint32_t sign = isNegative && magnitude != 0 ? SIGN_BIT : 0;
            return Decimal({.flags = sign | static_cast<std::uint32_t>(newScale) << 16,
                            .hi = static_cast<std::uint32_t>(magnitude >> 64),
                            .lo = static_cast<std::uint32_t>(magnitude),
                            .mid = static_cast<std::uint32_t>(magnitude >> 32)});
        }
        throw std::overflow_error("The value is too large for a decimal");
    }
};

Exact Sum(Exact a, Exact b) {
    a.Widen(b.scale);
    b.Widen(a.scale);
    Exact sum = a;
    sum.digits.resize(std::max(a.digits.size(), b.digits.size()));
    const int direction = a.isNegative == b.isNegative ? 1 : -1;
    for (std::size_t i = 0; i < b.digits.size(); ++i) sum.digits[i] += direction * b.digits[i];
    // 5 + -7 leaves the digit -2, so Carry returns false; swapped, 7 - 5 gives 2 under the sign of
    // -7. The larger magnitude then comes first, so the second call goes no deeper.
    return sum.Carry() ? sum : Sum(b, a);
}

Exact Difference(const Exact& a, Exact b) {
    b.isNegative = !b.isNegative;
    return Sum(a, b);
}

}  // namespace

// Widened to 64 bits first, as the magnitude of the smallest int does not fit an int.
Decimal::Decimal(int value)
    : m_Words{.flags = value < 0 ? SIGN_BIT : 0, .lo = static_cast<std::uint32_t>(std::abs(std::int64_t{value}))} {}

Decimal::Decimal(const Words& words) : m_Words(words) {
    if ((words.flags & ~(SIGN_BIT | SCALE_BITS)) != 0 || ScaleOf(words) > MAX_SCALE) {
        throw engine::FormatError(fmt::format("{:#x} is not the sign and scale of a decimal", words.flags));
    }
}

Decimal Decimal::Parse(std::string_view text) {
    std::string body(engine::Trim(text));
    // The sign may lead or trail, so "5-" reads as -5. Only one is removed; a second fails the
    // digit check.
    Exact number{.isNegative = body.starts_with('-') || body.ends_with('-')};
    if (body.starts_with('-') || body.starts_with('+')) {
        body.erase(0, 1);
    } else if (body.ends_with('-') || body.ends_with('+')) {
        body.pop_back();
    }
    if (const std::size_t point = body.find('.'); point != std::string::npos) {
        body.erase(point, 1);
        // In 12.5 the point is at 2 and 3 digits remain, so the scale is 1. A second point stays
        // in and is refused below.
        number.scale = static_cast<int>(body.size() - point);
    }
    if (body.empty() || body.find_first_not_of("0123456789") != std::string::npos) {
        throw engine::FormatError(fmt::format("\"{}\" is not a decimal number", text));
    }
    for (auto digit = body.rbegin(); digit != body.rend(); ++digit) number.digits.push_back(*digit - '0');
    return number.Rounded();
}

std::string Decimal::ToString() const {
    const int scale = ScaleOf(m_Words);
    // Padding to one digit more than the scale puts a zero before the point: 5 at scale 2 becomes
    // 005, then 0.05.
    std::string text = fmt::format("{:0{}}", MagnitudeOf(m_Words), scale + 1);
    if (scale > 0) text.insert(text.size() - scale, ".");
    return m_Words.flags & SIGN_BIT ? "-" + text : text;
}

Decimal Decimal::operator+(const Decimal& other) const {
    return Sum(Exact::From(m_Words), Exact::From(other.m_Words)).Rounded();
}

Decimal Decimal::operator-(const Decimal& other) const {
    return Difference(Exact::From(m_Words), Exact::From(other.m_Words)).Rounded();
}

Decimal Decimal::operator*(const Decimal& other) const {
    const Exact a = Exact::From(m_Words);
    const Exact b = Exact::From(other.m_Words);
    Exact product{std::vector<int>(a.digits.size() + b.digits.size()), a.scale + b.scale, a.isNegative != b.isNegative};
    // 1.5 * 0.5 adds up to {25, 5, 0}, which Carry turns into {5, 7, 0}: at scale 2, 0.75.
    for (std::size_t i = 0; i < a.digits.size(); ++i) {
        for (std::size_t j = 0; j < b.digits.size(); ++j) product.digits[i + j] += a.digits[i] * b.digits[j];
    }
    product.Carry();
    return product.Rounded();
}

Decimal Decimal::operator/(const Decimal& other) const {
    const Magnitude divisor = MagnitudeOf(other.m_Words);
    if (divisor == 0) throw std::domain_error("Division of a decimal by zero");

    Exact quotient = Exact::From(m_Words);
    // This can fall below zero: 6 / 0.25 starts at -2, and the loop below brings down zeros until
    // the scale is 0 and the digits read 24.
    quotient.scale -= ScaleOf(other.m_Words);
    quotient.isNegative = ((m_Words.flags ^ other.m_Words.flags) & SIGN_BIT) != 0;

    Magnitude remainder = 0;
    // One step of long division. The remainder stays below the divisor, so each result is a single
    // digit.
    const auto bringDown = [&](int digit) {
        const Magnitude part = remainder * 10 + digit;
        remainder = part % divisor;
        return static_cast<int>(part / divisor);
    };
    for (auto digit = quotient.digits.rbegin(); digit != quotient.digits.rend(); ++digit) *digit = bringDown(*digit);
    // Widen moves the digits up and frees the lowest place. For 1 / 8 this appends 1, 2 and 5
    // until nothing remains, giving 0.125.
    const auto appendDecimal = [&](int digit) {
        quotient.Widen(quotient.scale + 1);
        quotient.digits.front() = digit;
    };
    while (quotient.scale < 0 || (remainder != 0 && quotient.scale <= MAX_SCALE)) appendDecimal(bringDown(0));
    // What is still left over must not look like an exact half.
    if (remainder != 0) appendDecimal(1);
    return quotient.Rounded();
}

bool Decimal::operator==(const Decimal& other) const {
    // Compares values, not words, so 1.0 equals 1.00 and the sign of a zero does not matter.
    const Exact difference = Difference(Exact::From(m_Words), Exact::From(other.m_Words));
    return std::ranges::all_of(difference.digits, [](int digit) { return digit == 0; });
}

}  // namespace Tarnwell
