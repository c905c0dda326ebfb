#pragma once

#include <deque>

#include "engine/math/Math.h"

namespace Tarnwell::Controls {

/// Recordings hold these numbers.
enum class InputEvent { Held = 0, Moved = 1, Pressed = 2, Released = 3 };

/// Screen pixels.
using Vector2Input = engine::Vec2;

/// One event of a recording.
struct InputData {
    float Timestamp = 0;  ///< Game seconds from the start of the recording.
    int Id = 0;
    Vector2Input Position;
    Controls::InputEvent InputEvent = InputEvent::Held;
    Vector2Input Delta;  ///< Of a move.
    bool OnUI = false;   ///< Of a press.

    bool operator==(const InputData&) const = default;
};

using InputSession = std::deque<InputData>;

}  // namespace Tarnwell::Controls
