#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/Record.h"

/// Records (see core/save/Record.h) as JSON. A faulty text throws engine::FormatError.
namespace Tarnwell::JSONTools::JSONUtils {

namespace detail {
std::optional<std::string> ReadTextResource(std::string_view path);
void WriteFile(const std::string& path, std::string_view text);
}  // namespace detail

template <class T>
T ParseText(std::string_view text) {
    T record{};
    RecordFields::Read(engine::Json::Parse(text), record);
    return record;
}

/// Only resources can be read: nothing when there is none of that name, or `isResourcePath` is false.
template <class T>
std::optional<T> ParseAsset(std::string_view path, bool isResourcePath) {
    const std::optional<std::string> text = isResourcePath ? detail::ReadTextResource(path) : std::nullopt;
    return text ? std::optional(ParseText<T>(*text)) : std::nullopt;
}

/// Replaces the file at a full path, making its folder if need be.
template <class T>
void Serialize(const T& manifest, const std::string& path, bool prettyPrint) {
    detail::WriteFile(path, RecordFields::ToJson(manifest).ToString(prettyPrint));
}

}  // namespace Tarnwell::JSONTools::JSONUtils
