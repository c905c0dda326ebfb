#include "core/base/Debug.h"

#include <csignal>

#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Debug {
namespace {

using engine::log::Level;

void Write(Level level, std::string_view message, Context context) {
    engine::log::Write(level, context ? fmt::format("{} ({})", message, context->Path()) : std::string(message));
}

}  // namespace

void Log(std::string_view message, Context context) {
    Write(Level::Info, message, context);
}

void LogInfo(std::string_view message, Context context) {
    Write(Level::Info, message, context);
}

void LogWarning(std::string_view message, Context context) {
    Write(Level::Warning, message, context);
}

void LogError(std::string_view message, Context context) {
    Write(Level::Error, message, context);
}

void LogException(const std::exception& exception, Context context) {
    LogError(exception.what(), context);
}

bool isDebugBuild() {
    return engine::App().IsDevelopmentBuild();
}

void Break() {
    if (isDebugBuild()) engine::Time::SetScale(0);
}

void DebugBreak() {
    // A debugger sees the trap even while it is ignored; without one, the program goes on.
    const auto handler = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, handler);
}

void DrawRay(const engine::Vec3& start, const engine::Vec3& dir, const engine::Color& color, float duration,
             bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

}  // namespace Debug
