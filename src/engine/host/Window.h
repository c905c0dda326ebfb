#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Shapes.h"

namespace engine {

/// A finger, or the left mouse button as finger 0. Never `Stationary`.
struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};
struct MouseMoveEvent {
    Vec2 position;
};
struct MouseButtonEvent {
    MouseButton button;
    bool down;
};
struct WheelEvent {
    float notches;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
/// Losing focus also pauses the application.
struct FocusEvent {
    bool focused;
};
/// The window has been uncovered or resized, and needs its picture again.
struct ExposeEvent {};

struct QuitEvent {};

using WindowEvent = std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent,
                                 FocusEvent, ExposeEvent, QuitEvent>;

/// The screen and what the player does to it. Coordinates are pixels from the bottom left.
class Window {
public:
    virtual ~Window() = default;

    virtual std::vector<WindowEvent> Poll() = 0;
    /// Shows the frame that was drawn.
    virtual void Present() = 0;

    virtual Vec2i Size() const = 0;
    /// 0 when unknown.
    virtual float Dpi() const = 0;
    virtual Rect SafeArea() const { return {{}, Size()}; }
    /// The device's attitude, where it has a gyroscope.
    virtual std::optional<Quat> Attitude() const { return std::nullopt; }

    virtual void SetTextInput(bool active) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
