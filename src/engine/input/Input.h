#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/input/Key.h"
#include "engine/math/Shapes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the last frame.
};

/// What the player does, stable within a frame.
namespace Input {

/// Oldest first. The left mouse button is finger 0. A touch never begins and ends in the same frame.
std::span<const Touch> Touches();

bool KeyHeld(Key key);
bool KeyDown(Key key);
/// As KeyDown, but whoever asks later in the frame sees no press.
bool TakeKeyDown(Key key);
/// UTF-8 typed in this frame, while text input is on.
const std::string& TypedText();
void SetTextInput(bool active);

/// Finger 0 also counts as the mouse and its left button.
Vec2 MousePosition();
bool MouseHeld(MouseButton button = MouseButton::Left);
bool MouseDown(MouseButton button = MouseButton::Left);
bool MouseUp(MouseButton button = MouseButton::Left);
/// Notches in this frame; away from the user is positive.
float MouseWheel();

/// Empty without a gyroscope.
std::optional<Quat> Attitude();

}  // namespace Input

namespace Screen {

/// Pixels.
Vec2i Size();
int Width();
int Height();
/// 0 when unknown.
float Dpi();
Rect SafeArea();

}  // namespace Screen
}  // namespace engine
