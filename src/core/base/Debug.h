#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class SceneObject;
}

/// How the game logs: everything goes to the engine's log at once, unfiltered, in every kind of build.
namespace Debug {

/// The object that a line is about; its path is added to the line.
using Context = engine::Ref<const engine::SceneObject>;

namespace detail {

template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? value : "";
    } else if constexpr (engine::NamedEnum<T>) {
        return engine::EnumName(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.has_value(); }) {
        return value ? TextOf(*value) : "";
    } else {
        return fmt::to_string(value);
    }
}

template <class... Args>
std::string Join(const Args&... args) {
    return (std::string() + ... + TextOf(args));
}

}  // namespace detail

void Log(std::string_view message, Context context = {});
void LogInfo(std::string_view message, Context context = {});
void LogWarning(std::string_view message, Context context = {});
void LogError(std::string_view message, Context context = {});
void LogException(const std::exception& exception, Context context = {});

// These run their arguments together: texts, numbers, named enums, optionals, and whatever has a ToString.

void LogCat(const auto&... args) {
    Log(detail::Join(args...));
}
void LogInfoCat(const auto&... args) {
    Log(detail::Join(args...));
}
void LogWarningCat(const auto&... args) {
    LogWarning(detail::Join(args...));
}
void LogErrorCat(const auto&... args) {
    LogError(detail::Join(args...));
}

// These fill in "{0}", "{1}"...

template <class... Args>
void LogFormat(Context context, fmt::format_string<const Args&...> format, const Args&... args) {
    Log(fmt::format(format, args...), context);
}
template <class... Args>
void LogFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    Log(fmt::format(format, args...));
}
template <class... Args>
void LogWarningFormat(Context context, fmt::format_string<const Args&...> format, const Args&... args) {
    LogWarning(fmt::format(format, args...), context);
}
template <class... Args>
void LogWarningFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    LogWarning(fmt::format(format, args...));
}
template <class... Args>
void LogErrorFormat(Context context, fmt::format_string<const Args&...> format, const Args&... args) {
    LogError(fmt::format(format, args...), context);
}
template <class... Args>
void LogErrorFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    LogError(fmt::format(format, args...));
}

// Assertions are switched off in every build: they neither log nor stop.

inline void LogAssertion(std::string_view /*message*/, Context = {}) {}
void LogAssertionFormat(Context, std::string_view /*format*/, const auto&...) {}
void Assert(bool /*condition*/, const auto&... /*message*/) {}
void AssertCat(bool /*condition*/, const auto&...) {}

bool isDebugBuild();
/// Stops game time, so that the scene can be looked at. Only in a development build.
void Break();
/// Stops in the debugger, if one is attached.
void DebugBreak();

/// The console lists the latest errors over the game.
bool developerConsoleVisible();
void SetDeveloperConsoleVisible(bool visible);
void ClearDeveloperConsole();

/// In world space, for `duration` seconds or else one frame. Only development builds show them.
void DrawLine(const engine::Vec3& start, const engine::Vec3& end, const engine::Color& color = engine::WHITE,
              float duration = 0, bool depthTest = true);
void DrawRay(const engine::Vec3& start, const engine::Vec3& dir, const engine::Color& color = engine::WHITE,
             float duration = 0, bool depthTest = true);

}  // namespace Debug
