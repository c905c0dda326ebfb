/*
 * Passes each message to the installed sink, or to standard error with a level prefix, and counts
 * errors either way.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine::log {
namespace {

Sink& CurrentSink() {
    // Made on first use, so that logging during static initialisation finds it ready.
    static Sink sink;
    return sink;
}

constinit int g_ErrorCount = 0;

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view message) {
    if (level == Level::Error) ++g_ErrorCount;
    if (CurrentSink()) return CurrentSink()(level, message);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

int ErrorCount() {
    return g_ErrorCount;
}

}  // namespace engine::log
