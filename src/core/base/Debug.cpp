#include "core/base/Debug.h"

#include <csignal>
#include <deque>

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/host/Application.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Label.h"

namespace Debug {
namespace {

using engine::log::Level;

/// The latest errors that came this way, and the label that lists them while the console is visible.
struct Console {
    static constexpr std::size_t MAX_LINES = 8;

    void Add(std::string_view line) {
        lines.emplace_back(line);
        if (lines.size() > MAX_LINES) lines.pop_front();
        Refresh();
    }

    void Refresh() const {
        if (label) label->SetText(fmt::to_string(fmt::join(lines, "\n")));
    }

    std::deque<std::string> lines;
    engine::Ref<engine::Label> label;
};

engine::Static<Console> s_Console;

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
    s_Console->Add(message);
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

bool developerConsoleVisible() {
    return static_cast<bool>(s_Console->label);
}

void SetDeveloperConsoleVisible(bool visible) {
    if (visible == developerConsoleVisible()) return;
    if (!visible) return engine::DestroyNow(s_Console->label->Object().Root());

    engine::SceneObject& panel = engine::Instantiate(engine::LoadTemplate("templates/developer_console"));
    engine::KeepAcrossScenes(panel);
    s_Console->label = panel.GetComponentInChildren<engine::Label>();
    s_Console->Refresh();
}

void ClearDeveloperConsole() {
    s_Console->lines.clear();
    s_Console->Refresh();
}

void DrawLine(const engine::Vec3& start, const engine::Vec3& end, const engine::Color& color, float duration,
              bool depthTest) {
    engine::graphics::DrawDebugLine(start, end, color, duration, depthTest);
}

void DrawRay(const engine::Vec3& start, const engine::Vec3& dir, const engine::Color& color, float duration,
             bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

}  // namespace Debug
