/*
 * Lists the keys and mouse buttons that input code can ask about. InputState uses their numeric
 * values as indexes into sets of 128 bits, so the values must stay below 128.
 */
#pragma once

#include "engine/base/Enum.h"

namespace engine {

// clang-format off
/// `Escape` is also a phone's back key.
enum class Key {
    // Value 0 stands for no key; InputState discards its events.
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Escape, Return, Tab, Backspace, Delete, Home, End,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// Repeats the enumerators above, so a new key has to be added to both lists.
ENGINE_ENUM(Key,
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Escape, Return, Tab, Backspace, Delete, Home, End,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt)
// clang-format on

enum class MouseButton { Left, Right, Middle };
ENGINE_ENUM(MouseButton, Left, Right, Middle)

}  // namespace engine
