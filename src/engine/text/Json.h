#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/text/Strings.h"

namespace engine {

/// One JSON value with all that is inside it; null unless given something. An object keeps the order of its members.
/// Asking for a kind that the value is not throws FormatError.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : m_Value(value) {}
    Json(int value) : m_Value(std::int64_t{value}) {}
    Json(std::int64_t value) : m_Value(value) {}
    /// Written with the digits of a float: 0.1f as 0.1.
    Json(float value);
    /// JSON has no infinity or NaN: they are written as null.
    Json(double value) : m_Value(value) {}
    Json(std::string value) : m_Value(std::move(value)) {}
    Json(const char* value) : m_Value(std::string(value)) {}
    Json(Array items) : m_Value(std::move(items)) {}
    Json(Object members) : m_Value(std::move(members)) {}

    /// Throws FormatError, naming line and column.
    static Json Parse(std::string_view text);
    std::string ToString(bool indented = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_Value); }
    /// A number that was written without point or exponent.
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_Value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_Value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_Value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_Value); }
    bool IsObject() const { return std::holds_alternative<Object>(m_Value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// Null when the object has no such member.
    const Json* Find(std::string_view key) const;
    /// Throws FormatError when the object has no such member.
    const Json& At(std::string_view key) const;
    /// Adds or replaces a member; a null value becomes an object first.
    void Set(std::string_view key, Json value);

private:
    template <class T>
    const T& As(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_Value;
};

}  // namespace engine
