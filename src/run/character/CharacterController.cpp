/*
 * Relays the static drag event of SimpleGameControls as its own OnMove, dropping the position so
 * that listeners get only the delta.
 */
#include "run/character/CharacterController.h"

#include "core/controls/SimpleGameControls.h"

namespace sablewing::QXJ {

void CharacterController::HandleCreate() {
    Tarnwell::Controls::SimpleGameControls::OnMove.Subscribe(this, &CharacterController::OnControlsMove);
}

void CharacterController::OnControlsMove(engine::Vec2 /*position*/, engine::Vec2 delta) {
    OnMove.Raise(delta);
}

}  // namespace sablewing::QXJ
