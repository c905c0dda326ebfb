/*
 * Turns numbers into display text and does a little arithmetic on them. The money overloads round
 * their number first, then hand it to one helper that places the sign, symbol and gap. Huge
 * amounts are scaled down by a power of 1000 and take their suffix from a shared table, passed
 * along as if it were a currency symbol. GenerateHugeMoneySuffixes must have filled that table
 * before an amount of 1000 or more is formatted.
 */
#include "core/text/NumberExtensions.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "core/base/Debug.h"
#include "engine/base/Static.h"
#include "engine/math/Math.h"
#include "engine/text/Numbers.h"

namespace NumberExtensions {
namespace {

constexpr int FIRST_LETTERED_EXPONENT = 15;
// The largest double is about 1.8 × 10^308, so 306 is the last multiple of three that a finite
// amount can reach.
constexpr int MAX_EXPONENT = 306;

engine::Static<bool> s_HugeMoneySuffixesInitialized;
/// By decimal exponent.
engine::Static<std::map<int, std::string>> HugeMoneySuffixes;

// Subtracts as unsigned because overflow of a signed int is undefined. A difference that does not
// fit wraps: INT_MAX less INT_MIN gives -1.
float WrappingDifference(int a, int b) {
    return static_cast<float>(static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)));
}

// The sign comes off first so that it ends up before the symbol: "-5.00" with "$" and
// NoSpaceBefore gives "-$5.00".
std::string WithSymbol(std::string number, std::string_view symbol, CurrencySymbolPosition position) {
    const std::string_view sign = number.starts_with('-') ? "-" : "";
    const std::string amount = engine::GroupThousands(number.substr(sign.size()));

    using enum CurrencySymbolPosition;
    const std::string_view gap = position == SpaceBefore || position == SpaceAfter ? " " : "";
    if (position == NoSpaceBefore || position == SpaceBefore) return fmt::format("{}{}{}{}", sign, symbol, gap, amount);
    return fmt::format("{}{}{}{}", sign, amount, gap, symbol);
}

}  // namespace

int Remap(int value, int from1, int to1, int from2, int to2) {
    // `from1` and `to1` must differ, as their difference is the divisor. 5 from the span 0 to 10
    // has the share 0.5, which is 50 in the span 0 to 100.
    const float share = WrappingDifference(value, from1) / WrappingDifference(to1, from1);
    return engine::RoundToInt(share * WrappingDifference(to2, from2) + static_cast<float>(from2));
}

int Pow(int i, int p) {
    // The casts choose the float overload; with plain ints this function would call itself without
    // end.
    return engine::ToInt(Pow(static_cast<float>(i), static_cast<float>(p)));
}

float Pow(float f, float p) {
    return std::pow(f, p);
}

std::string ToMoneyString(double value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition) {
    // Shifts the wanted decimals before the point, cuts there and shifts back: 1.239 with two
    // decimals becomes 123.9, 123, then 1.23. Since floor goes towards minus infinity, -1.231
    // becomes -1.24.
    const double power = std::pow(10.0, decimalCount);
    return WithSymbol(engine::FormatFixed(std::floor(value * power) / power, decimalCount), currencySymbol,
                      currencySymbolPosition);
}

std::string ToMoneyString(float value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition) {
    return WithSymbol(engine::FormatFixed(value, decimalCount), currencySymbol, currencySymbolPosition);
}

std::string ToMoneyString(int value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition) {
    // The cast matters for more than the type: an int would select this same overload again.
    return ToMoneyString(static_cast<float>(value), currencySymbol, decimalCount, currencySymbolPosition);
}

bool HugeMoneySuffixesInitialized() {
    return *s_HugeMoneySuffixesInitialized;
}

void GenerateHugeMoneySuffixes() {
    if (*s_HugeMoneySuffixesInitialized) return;
    *HugeMoneySuffixes = {{3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};
    // The count runs in base 26 with two letters: 10^15 is "aa", 10^18 is "ab", and after 26 steps
    // 10^93 is "ba".
    for (int exponent = FIRST_LETTERED_EXPONENT, count = 0; exponent <= MAX_EXPONENT; exponent += 3, ++count) {
        (*HugeMoneySuffixes)[exponent] = {static_cast<char>('a' + count / 26), static_cast<char>('a' + count % 26)};
    }
    *s_HugeMoneySuffixesInitialized = true;
}

std::string ToHugeMoneyString(double value, int decimalCount) {
    // Finds the multiple of three at or below the decimal exponent. For 1,234,567 the logarithm is
    // about 6.09, a third of it floors to 2, and the exponent is 6.
    int exponent = engine::ToInt(std::floor(std::log10(value) / 3) * 3);
    // Small amounts lose their decimals whatever `decimalCount` says, and they return before the
    // table is needed.
    if (exponent < 3) return ToMoneyString(value, "", 0, CurrencySymbolPosition::NoSpaceAfter);
    if (exponent > MAX_EXPONENT) {
        Debug::LogWarning("[HugeMoney] Arriving at max value. Clamped to 10^306. Expect weird behaviours.");
        exponent = MAX_EXPONENT;
    }
    if (!HugeMoneySuffixesInitialized()) throw std::logic_error("The huge-money suffixes have not been generated");
    // 2,345,678 is divided by 10^6 to 2.345678, cut to 2.34 at two decimals, and followed by the
    // "M" stored for 6.
    return ToMoneyString(value / std::pow(10.0, exponent), HugeMoneySuffixes->at(exponent), decimalCount,
                         CurrencySymbolPosition::NoSpaceAfter);
}

std::string ToOrdinalString(int value) {
    // 11, 12 and 13 take "th" in every hundred, so 111 does too, while 21 and 121 follow their
    // last digit.
    const bool isTeen = value % 100 >= 11 && value % 100 <= 13;
    const int last = isTeen ? 0 : value % 10;
    return fmt::format("{}{}", value, last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

std::string ToRoman(int number) {
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");

    // Must stay in descending order, with the subtractive pairs in their places, because the loop
    // below takes the largest that fits. 1994 gives M, CM, XC and IV; without the 4, the last part
    // would be IIII.
    static constexpr std::pair<int, std::string_view> NUMERALS[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string text;
    for (const auto& [worth, numeral] : NUMERALS) {
        for (; number >= worth; number -= worth) text += numeral;
    }
    return text;
}

}  // namespace NumberExtensions
