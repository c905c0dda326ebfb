#pragma once

#include <bitset>
#include <deque>

#include "engine/host/Window.h"

namespace engine {

/// Turns the window's events into what `Input` reports for one frame.
class InputState {
public:
    /// Which of a set of keys or buttons are held, and which changed in this frame.
    struct Switches {
        void Set(std::size_t index, bool isDown);

        std::bitset<128> held;
        std::bitset<128> down;
        std::bitset<128> up;
    };

    void Queue(WindowEvent event) { m_Queue.push_back(std::move(event)); }
    /// Lets go of every finger and key, whose releases will not arrive once focus is lost.
    void ReleaseAll();
    void BeginFrame();

    std::vector<Touch> touches;
    Switches keys;
    Switches buttons;
    std::string text;
    Vec2 mousePosition;
    float wheel = 0;

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const WindowEvent& event);

    std::deque<WindowEvent> m_Queue;
};

}  // namespace engine
