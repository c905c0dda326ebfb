#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Decimal.h"

/// Reads table cells and settings the same way on every device. A text that is no number throws engine::FormatError,
/// one that is too large std::overflow_error; the empty text is 0.
/// Binarise and Debinarise are in core/prefs/StoredValue.h, XMLSerialize and XMLDeserialize in core/save/Record.h.
namespace StringExtensions {

int ToInt(std::string_view value);

/// Commas separate thousands, so "1,5" is 15. "50%" is 0.5.
float ToFloat(std::string_view value);
double ToDouble(std::string_view value);
/// Takes no exponent, but the sign may follow the digits.
Tarnwell::Decimal ToDecimal(std::string_view value);

/// True for everything but "false" in any casing, even for "0" and the empty text.
bool ToBool(std::string_view value);

/// Two digits a part: "1.2.3" is 10203. 0 when a part is no whole number.
int ToVersionInt(std::string_view version);

std::vector<std::uint8_t> ToBytes(std::string_view str);
/// Bytes that are not UTF-8 become U+FFFD.
std::string FromBytes(std::span<const std::uint8_t> bytes);

/// Replaces escapes of the form "U+1F600" by their characters. Warns and gives `str` back when one is faulty.
std::string UTF8ToUTF32(std::string_view str);

}  // namespace StringExtensions
