/*
 * Queues the events a script pushes and hands them over as one batch at the next poll, in the
 * order of the calls. The touch helpers note where each finger last was, so a release needs no
 * position. Presenting and text input do nothing, and opened URLs are only recorded.
 */
#pragma once

#include <map>
#include <utility>

#include "engine/host/Window.h"

namespace platform {

/// A screen whose events come from a script, on the next frame.
class ScriptedWindow final : public engine::Window {
public:
    explicit ScriptedWindow(engine::Vec2i screenSize) : size(screenSize) {}

    void Push(engine::WindowEvent event) { m_Events.push_back(std::move(event)); }
    void Press(engine::Vec2 position, int finger = 0) { Touch(finger, engine::TouchPhase::Began, position); }
    void MoveTo(engine::Vec2 position, int finger = 0) { Touch(finger, engine::TouchPhase::Moved, position); }
    // The finger's last position stays in the map afterwards, so a press, a move and a release end
    // where the move did.
    void Release(int finger = 0) { Touch(finger, engine::TouchPhase::Ended, m_Fingers[finger]); }

    // The exchange leaves an empty queue, so events pushed while this batch is handled wait for
    // the next poll.
    std::vector<engine::WindowEvent> Poll() override { return std::exchange(m_Events, {}); }
    void Present() override {}
    engine::Vec2i Size() const override { return size; }
    float Dpi() const override { return dpi; }
    engine::Rect SafeArea() const override { return safeArea.value_or(Window::SafeArea()); }
    std::optional<engine::Quat> Attitude() const override { return attitude; }
    void SetTextInput(bool) override {}
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    engine::Vec2i size;
    float dpi = 400;
    std::optional<engine::Rect> safeArea;
    std::optional<engine::Quat> attitude;
    std::vector<std::string> openedUrls;

private:
    void Touch(int finger, engine::TouchPhase phase, engine::Vec2 position) {
        m_Fingers[finger] = position;
        Push(engine::TouchEvent{finger, phase, position});
    }

    std::vector<engine::WindowEvent> m_Events;
    std::map<int, engine::Vec2> m_Fingers;
};

}  // namespace platform
