/*
 * Runs the engine on a headless device and lets a test drive it frame by frame. Input calls put an
 * event into the device's window and then step, so the application has met the event when they
 * return. The log is captured for the object's whole life, and errors not taken by then fail the
 * test in the destructor.
 */
#include "support/TestApp.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "platform/headless/Screenshot.h"

namespace support {

using engine::Vec2;

TestApp::TestApp(void (*registerTypes)(engine::Registry&), platform::HeadlessOptions options)
    : m_Device(std::move(options)), m_Application(std::make_unique<engine::Application>(m_Device.host, registerTypes)) {
    m_Device.OpenContext();
}

TestApp::~TestApp() {
    // Shuts the application down first, so errors logged on the way out are still caught and
    // reported by the loop.
    m_Application.reset();
    for (const std::string& error : m_Log.errors) ADD_FAILURE() << "Logged error: " << error;
}

TestApp::CapturedLog::CapturedLog()
    : oldSink(engine::log::SetSink([this](engine::log::Level level, std::string_view message) {
          lines.emplace_back(message);
          if (level == engine::log::Level::Error) errors.emplace_back(message);
      })) {}

TestApp::CapturedLog::~CapturedLog() {
    engine::log::SetSink(std::move(oldSink));
}

engine::SceneObject& TestApp::Spawn(std::string_view yaml) {
    // The counter gives each spawn a path of its own, so a later text never overwrites an earlier
    // one. The object is always called Spawned.
    const std::string path = fmt::format("spawned/{}/Spawned", ++m_SpawnCount);
    AddFile(path + ".yaml", std::string(yaml));
    return engine::Instantiate(engine::LoadTemplate(path));
}

void TestApp::AddFile(std::string path, std::string text) {
    m_Device.content->Write(path, text);
}

void TestApp::LoadScene(std::string_view path) {
    engine::Scenes::LoadNow(path);
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_Application->RunFrame();
}

void TestApp::Run(float seconds) {
    // Rounds to whole frames: at 60 frames a second, 0.45 seconds are 27 steps.
    Step(engine::RoundToInt(seconds / m_Device.clock->frameTime));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is checked before the first step and again after each one, so one that already
    // holds costs no frame and one met on the last frame still counts.
    for (double waited = 0; !condition(); waited += m_Device.clock->frameTime) {
        if (waited > timeout) return false;
        Step();
    }
    return true;
}

void TestApp::Press(Vec2 position, int finger) {
    m_Device.window->Press(position, finger);
    Step();
}

void TestApp::MoveTo(Vec2 position, int finger) {
    m_Device.window->MoveTo(position, finger);
    Step();
}

void TestApp::Release(int finger) {
    m_Device.window->Release(finger);
    Step();
}

void TestApp::Tap(Vec2 position) {
    Press(position);
    Release();
}

void TestApp::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one frame avoids a division by zero. The last step has i equal to frames and so
    // lands exactly on the target; 0.2 seconds give 12 moves between the press and the release.
    const int frames = std::max(1, engine::RoundToInt(seconds / m_Device.clock->frameTime));
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(engine::Lerp(from, to, static_cast<float>(i) / frames));
    Release();
}

void TestApp::PressKey(engine::Key key) {
    // Down and up fall in separate frames, so the application sees the key held for one.
    for (const bool down : {true, false}) {
        m_Device.window->Push(engine::KeyEvent{key, down});
        Step();
    }
}

void TestApp::Type(std::string text) {
    m_Device.window->Push(engine::TextEvent{std::move(text)});
    Step();
}

void TestApp::SetFocus(bool focused) {
    m_Device.window->Push(engine::FocusEvent{focused});
    Step();
}

std::vector<std::string> TestApp::TakeErrors() {
    // Empties only the list of errors; their lines stay in the log for Logged to find.
    return std::exchange(m_Log.errors, {});
}

bool TestApp::Logged(std::string_view text) const {
    return std::ranges::any_of(m_Log.lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void TestApp::Screenshot(const std::string& file) {
    platform::SaveScreenshot(file);
}

}  // namespace support
