/*
 * Binds the shared input pump to a concrete class, adding nothing.
 */
#pragma once

#include "run/flow/InputPump.h"

namespace sablewing::QXJ {

class InputManager final : public Brackenmill::GameTemplate::InputPump<InputManager> {};

}  // namespace sablewing::QXJ
