#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/text/Decimal.h"

namespace Tarnwell::PrefsFields {

struct StoredEnum {
    std::string typeName;     ///< With its namespace, and "+" after each enclosing type.
    std::string libraryName;  ///< The display name, with version, culture and key token.
    int value = 0;

    bool operator==(const StoredEnum&) const = default;
};

/// Everything that a persisted field can hold.
using StoredValue = std::variant<bool, int, float, double, Decimal, std::string, StoredEnum>;

}  // namespace Tarnwell::PrefsFields

namespace StringExtensions {

/// The Base64 text of the value as an [MS-NRBF] stream. Players' stores hold such texts, so no byte may change.
std::string Binarise(const Tarnwell::PrefsFields::StoredValue& value);
/// Reads only what Binarise writes, and throws engine::FormatError for anything else.
Tarnwell::PrefsFields::StoredValue Debinarise(std::string_view value);

}  // namespace StringExtensions
