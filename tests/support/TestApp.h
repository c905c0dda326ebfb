#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/host/Application.h"
#include "engine/scene/Component.h"
#include "platform/headless/HeadlessHost.h"

namespace support {

/// The shipped engine and content on the headless platform, at 60 frames a second. The test fails on any error in the
/// log that it has not taken with `TakeErrors`.
///
///     support::TestApp app(Tarnwell::RegisterCore);
///     auto& pool = app.Spawn("ObjectPool: {m_InitialCount: 3}");
///     app.Run(0.5f);
///
/// To add types of a test's own, pass a lambda without captures that calls the layer's function and adds them.
/// To play, quit and start again, pass `first.Device().data` as the `data` option of a second one.
class TestApp {
public:
    explicit TestApp(void (*registerTypes)(engine::Registry&), platform::HeadlessOptions options = {});
    ~TestApp();

    /// Builds an object from a template's text, and puts a copy into the scene.
    engine::SceneObject& Spawn(std::string_view yaml);
    /// Lays a file, named with its ending, over content/.
    void AddFile(std::string path, std::string text);
    void LoadScene(std::string_view path);

    void Step(int frames = 1);
    /// Steps through that much real time.
    void Run(float seconds);
    /// Steps until the condition holds; false when `timeout` real seconds pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeout = 10);

    // Each of these steps the frames it needs. Positions are pixels from the bottom left.
    void Press(engine::Vec2 position, int finger = 0);
    void MoveTo(engine::Vec2 position, int finger = 0);
    void Release(int finger = 0);
    void Tap(engine::Vec2 position);
    /// Presses, moves evenly and releases.
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);
    void PressKey(engine::Key key);
    void Type(std::string text);
    /// Losing focus pauses.
    void SetFocus(bool focused);

    /// Errors logged since the last call. Taking them lets the test pass.
    std::vector<std::string> TakeErrors();
    /// Whether a line of any level holds this text.
    bool Logged(std::string_view text) const;

    /// Draws the scene and writes a PNG. Needs the option `draws`.
    void Screenshot(const std::string& file);

    /// The clock, window and folders.
    platform::HeadlessHost& Device() { return m_Device; }

private:
    struct CapturedLog {
        CapturedLog();
        ~CapturedLog();

        std::vector<std::string> lines;
        std::vector<std::string> errors;
        engine::log::Sink oldSink;
    };

    CapturedLog m_Log;
    int m_SpawnCount = 0;
    platform::HeadlessHost m_Device;
    std::unique_ptr<engine::Application> m_Application;
};

}  // namespace support
