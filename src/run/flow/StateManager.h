#pragma once

#include "core/base/Singletons.h"
#include "run/flow/State.h"

namespace Brackenmill::GameTemplate {

/// Records which screen the game is on, and tells everybody when that changes.
class StateManager final : public Tarnwell::Core::Singletons::SceneSingleton<StateManager> {
public:
    /// Also notifies when the state stays the same. A handler may change the state again: the handlers after it then
    /// hear of the inner change first.
    void ChangeState(State state) {
        previousState = currentState;
        currentState = state;
        UpdateStateChange.Raise(state);
    }
    State GetState() const { return currentState; }

    State currentState = State::MENU;
    State previousState = State::MENU;
    engine::Event<State> UpdateStateChange;
};

}  // namespace Brackenmill::GameTemplate

namespace sablewing::QXJ {
using Brackenmill::GameTemplate::StateManager;
}
