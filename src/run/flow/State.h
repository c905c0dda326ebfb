#pragma once

#include "engine/base/Enum.h"

namespace Brackenmill::GameTemplate {

/// The screens of the game. `UNLOCK`, `MEMORY_META` and `MYSTERY_BOX` are reserved and never entered.
enum class State { MENU, INGAME, WIN, LOSE, UNLOCK, SKIN, SETTINGS, CHEST_ROOM, MEMORY_META, MYSTERY_BOX, QUIZZ_UI };
ENGINE_ENUM(State, MENU, INGAME, WIN, LOSE, UNLOCK, SKIN, SETTINGS, CHEST_ROOM, MEMORY_META, MYSTERY_BOX, QUIZZ_UI)

}  // namespace Brackenmill::GameTemplate

namespace sablewing::QXJ {
using Brackenmill::GameTemplate::State;
}
