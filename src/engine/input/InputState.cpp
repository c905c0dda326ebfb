/*
 * Queues window events and, in BeginFrame, applies as many as one frame can show without losing
 * information. Apply returns false for an event that would hide an earlier one, such as a release
 * in the frame of its press. That event and those behind it then stay queued for the next frame,
 * which preserves their order.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {
namespace {

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

/// What is typed after one of these depends on its having acted.
bool HasEditingKey(const std::bitset<128>& keys) {
    constexpr Key EDITING[] = {Key::Return, Key::Backspace, Key::Delete,    Key::Home,
                               Key::End,    Key::LeftArrow, Key::RightArrow};
    return std::ranges::any_of(EDITING, [&](Key key) { return keys.test(static_cast<std::size_t>(key)); });
}

}  // namespace

// A press is always marked, but a release counts only if the switch was held, so a stray release
// leaves no `up`.
void InputState::Switches::Set(std::size_t index, bool isDown) {
    (isDown ? down : up).set(index, isDown || held.test(index));
    held.set(index, isDown);
}

// Drops pending events, then queues cancellations that the next BeginFrame applies. Canceling
// finger 0 also releases the left button, so the loop names just the other two. Keys are let go at
// once and report no release.
void InputState::ReleaseAll() {
    m_Queue.clear();
    for (const Touch& touch : touches) Queue(TouchEvent{touch.fingerId, TouchPhase::Canceled, touch.position});
    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) Queue(MouseButtonEvent{button, false});
    keys.held.reset();
}

void InputState::BeginFrame() {
    // A finished touch has been visible for one frame by now and can go.
    std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Keeps `held` and resets `down` and `up` to empty.
    keys = {keys.held};
    buttons = {buttons.held};
    text.clear();
    wheel = 0;

    while (!m_Queue.empty() && Apply(m_Queue.front())) m_Queue.pop_front();
}

bool InputState::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Reported as handled, since an event for an unknown finger would otherwise block the
        // queue for good.
        if (event.phase != TouchPhase::Began) return true;
        touches.push_back({event.fingerId, event.phase, event.position, {}});
    } else {
        // A frame shows one of a touch's turning points at most, so that a quick click is still a press and a release.
        if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) return false;
        // If press, move and release arrive together, three successive frames show Began, Moved
        // and Ended.
        if (IsOver(event.phase) && touch->phase == TouchPhase::Moved) return false;
        // Several moves in one frame add up to one delta.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (IsOver(event.phase)) {
            touch->phase = event.phase;
        } else if (touch->delta != Vec2{}) {
            touch->phase = TouchPhase::Moved;
        }
    }
    if (event.fingerId == 0) {
        mousePosition = event.position;
        if (event.phase != TouchPhase::Moved) {
            buttons.Set(static_cast<std::size_t>(MouseButton::Left), event.phase == TouchPhase::Began);
        }
    }
    return true;
}

bool InputState::Apply(const WindowEvent& event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) return Apply(*touch);
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        mousePosition = move->position;
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        buttons.Set(static_cast<std::size_t>(button->button), button->down);
    } else if (const auto* turn = std::get_if<WheelEvent>(&event)) {
        wheel += turn->notches;
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        const auto index = static_cast<std::size_t>(key->key);
        // A second press of the same key waits, or the two would merge into one. After Backspace,
        // other presses and text wait too, so that the deletion comes before what was typed next.
        if (key->down && (keys.down.test(index) || HasEditingKey(keys.down))) return false;
        if (key->key != Key::None) keys.Set(index, key->down);
    } else if (const auto* typed = std::get_if<TextEvent>(&event)) {
        if (HasEditingKey(keys.down)) return false;
        text += typed->text;
    }
    return true;
}

}  // namespace engine
