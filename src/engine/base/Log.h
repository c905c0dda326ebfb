#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the log elsewhere than to the standard error stream (an empty sink restores that). Returns the old sink.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view message);

/// Errors since the process began.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs game code: an exception ends that code only, and is logged as an error.
template <class Code>
void Guard(std::string_view where, Code&& code) {
    try {
        code();
    } catch (const std::exception& error) {
        Error("{} (in {})", error.what(), where);
    }
}

}  // namespace engine::log
