#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The names and values of an enum, in declaration order.
struct EnumInfo {
    struct Entry {
        std::string_view name;
        int value;
    };

    template <class E>
    static EnumInfo Of(std::string_view typeName, std::string_view names, std::initializer_list<E> values) {
        EnumInfo info{typeName, {}};
        for (E value : values) info.entries.push_back({TakeName(names), static_cast<int>(value)});
        return info;
    }

    /// The number as text for a value that has no name.
    std::string NameOf(int value) const;
    /// Case-sensitive.
    std::optional<int> ValueOf(std::string_view name) const;

    std::string_view typeName;
    std::vector<Entry> entries;

private:
    static std::string_view TakeName(std::string_view& names);
};

template <class E>
concept NamedEnum = requires(E value) {
    DescribeEnum(value);
};

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
    return DescribeEnum(E{});
}

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumInfoOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine

/// Gives an enum its names, for content and for text. Put it in the enum's namespace (after the class, for a nested
/// enum): `ENGINE_ENUM(SkinType, Character, Ring, Pet)`.
#define ENGINE_ENUM(Type, ...)                                                                     \
    [[maybe_unused]] inline const ::engine::EnumInfo& DescribeEnum(Type) {                         \
        using enum Type;                                                                           \
        static const auto info = ::engine::EnumInfo::Of<Type>(#Type, #__VA_ARGS__, {__VA_ARGS__}); \
        return info;                                                                               \
    }
