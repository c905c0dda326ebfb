#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/text/Decimal.h"

namespace NumberExtensions {

enum class CurrencySymbolPosition { NoSpaceBefore, NoSpaceAfter, SpaceBefore, SpaceAfter };

/// Carries `value` from the first span over to the second, without clamping. For float, double and Decimal.
template <class T>
requires(!std::integral<T>) constexpr T Remap(T value, std::type_identity_t<T> from1, std::type_identity_t<T> to1,
                                              std::type_identity_t<T> from2, std::type_identity_t<T> to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
/// Rounds halves to even.
int Remap(int value, int from1, int to1, int from2, int to2);

/// Worked out in single precision, then truncated.
int Pow(int i, int p);
float Pow(float f, float p);

/// Rounds down, so that nobody is shown more than they have.
std::string ToMoneyString(double value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition);
/// Rounds to the nearest.
std::string ToMoneyString(float value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition);
std::string ToMoneyString(int value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition);

bool HugeMoneySuffixesInitialized();
/// K, M, B, T, then "aa" to "dt". Later calls do nothing.
void GenerateHugeMoneySuffixes();
/// "999", "1.5K", "2.34M". From 1000 on it throws std::logic_error unless the suffixes have been generated.
std::string ToHugeMoneyString(double value, int decimalCount);

std::string ToOrdinalString(int value);
/// Empty for 0. Throws std::out_of_range outside 0 to 3999.
std::string ToRoman(int number);

}  // namespace NumberExtensions
