/*
 * Answers the game's questions about input and the screen. Touches, keys, buttons, text and the
 * wheel come from the InputState that BeginFrame filled, so they hold still for the frame, except
 * that TakeKeyDown removes a press. Attitude and the Screen functions ask the host's window
 * directly at each call. Both paths need a running application for the window, which App() checks.
 */
#include "engine/input/Input.h"

#include "engine/host/Application.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

const InputState& State() {
    return System<InputState>();
}

Window& TheWindow() {
    return *App().GetHost().window;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return State().touches;
}

bool Input::KeyHeld(Key key) {
    return State().keys.held.test(static_cast<std::size_t>(key));
}

bool Input::KeyDown(Key key) {
    return State().keys.down.test(static_cast<std::size_t>(key));
}

bool Input::TakeKeyDown(Key key) {
    if (!KeyDown(key)) return false;
    // Clears the press but not `held`, so KeyHeld still reports the key. This bypasses State(),
    // which gives read-only access.
    System<InputState>().keys.down.reset(static_cast<std::size_t>(key));
    return true;
}

const std::string& Input::TypedText() {
    return State().text;
}

void Input::SetTextInput(bool active) {
    TheWindow().SetTextInput(active);
}

Vec2 Input::MousePosition() {
    return State().mousePosition;
}

bool Input::MouseHeld(MouseButton button) {
    return State().buttons.held.test(static_cast<std::size_t>(button));
}

bool Input::MouseDown(MouseButton button) {
    return State().buttons.down.test(static_cast<std::size_t>(button));
}

bool Input::MouseUp(MouseButton button) {
    return State().buttons.up.test(static_cast<std::size_t>(button));
}

float Input::MouseWheel() {
    return State().wheel;
}

std::optional<Quat> Input::Attitude() {
    return TheWindow().Attitude();
}

Vec2i Screen::Size() {
    return TheWindow().Size();
}

int Screen::Width() {
    return Size().x;
}

int Screen::Height() {
    return Size().y;
}

float Screen::Dpi() {
    return TheWindow().Dpi();
}

Rect Screen::SafeArea() {
    return TheWindow().SafeArea();
}

}  // namespace engine
