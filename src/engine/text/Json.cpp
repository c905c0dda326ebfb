#include "engine/text/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/text/Numbers.h"

namespace engine {
namespace {

using Native = nlohmann::ordered_json;

/// Trees are walked by recursion, so a hostile text must not choose their depth.
constexpr int MAX_DEPTH = 128;

bool CheckDepth(int depth, Native::parse_event_t, Native&) {
    if (depth > MAX_DEPTH) throw FormatError("The JSON text is nested too deeply");
    return true;
}

Json FromNative(const Native& native) {
    if (native.is_boolean()) return native.get<bool>();
    if (native.is_string()) return native.get<std::string>();
    if (native.is_number()) {
        const bool isHuge = native.is_number_unsigned() && !std::in_range<std::int64_t>(native.get<std::uint64_t>());
        return native.is_number_float() || isHuge ? Json(native.get<double>()) : Json(native.get<std::int64_t>());
    }
    if (native.is_array()) {
        Json::Array items;
        for (const Native& item : native) items.push_back(FromNative(item));
        return items;
    }
    if (native.is_object()) {
        Json::Object members;
        for (const auto& member : native.items()) members.emplace_back(member.key(), FromNative(member.value()));
        return members;
    }
    return {};
}

Native ToNative(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();

    Native native;
    if (json.IsArray()) {
        native = Native::array();
        for (const Json& item : json.AsArray()) native.push_back(ToNative(item));
    } else if (json.IsObject()) {
        native = Native::object();
        for (const auto& [key, value] : json.AsObject()) native[key] = ToNative(value);
    }
    return native;
}

}  // namespace

Json::Json(float value) : m_Value(ParseNumber<double>(FormatNumber(value))) {}

Json Json::Parse(std::string_view text) {
    try {
        return FromNative(Native::parse(text, CheckDepth));
    } catch (const Native::exception& error) {
        throw FormatError(error.what());
    }
}

std::string Json::ToString(bool indented) const {
    return ToNative(*this).dump(indented ? 4 : -1, ' ', false, Native::error_handler_t::replace);
}

template <class T>
const T& Json::As(const char* kind) const {
    if (const T* value = std::get_if<T>(&m_Value)) return *value;
    throw FormatError(fmt::format("Expected {} in JSON, found {:.40}", kind, ToString()));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsInt64())) throw FormatError(fmt::format("{} does not fit in 32 bits", AsInt64()));
    return static_cast<int>(AsInt64());
}

std::int64_t Json::AsInt64() const {
    return As<std::int64_t>("a whole number");
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("an array");
}

const Json::Object& Json::AsObject() const {
    return As<Object>("an object");
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw FormatError(fmt::format("The JSON object has no member \"{}\"", key));
}

void Json::Set(std::string_view key, Json value) {
    if (IsNull()) m_Value = Object();
    if (const Json* member = Find(key)) {
        *const_cast<Json*>(member) = std::move(value);
    } else {
        std::get<Object>(m_Value).emplace_back(key, std::move(value));
    }
}

}  // namespace engine
