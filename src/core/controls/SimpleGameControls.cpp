/*
 * Narrows the gestures and raw events of the base class to one followed finger and raises them as
 * static events. A press off the UI claims the free slot, and the release or a reset empties it.
 * Attitude passes without regard to the finger.
 */
#include "core/controls/SimpleGameControls.h"

#include "core/controls/ControlManager.h"

namespace Tarnwell::Controls {

using engine::Vec2;

void SimpleGameControls::ResetInputs() {
    Controllable::ResetInputs();
    // Emptied before the event, so a finger still down stays ignored until a new press.
    m_InputID = NO_FINGER;
    OnReset.Raise();
}

void SimpleGameControls::OnInputPressed(int inputId, Vec2 position, float) {
    if (m_InputID != NO_FINGER || ControlManager::IsPointerOverUIObject(position)) return;
    // Set before the event: if a handler takes a lock, the reset must have the last word.
    m_InputID = inputId;
    OnPress.Raise(position);
}

void SimpleGameControls::OnInputHeld(int inputId, Vec2 position, float) {
    if (inputId == m_InputID) OnHeld.Raise(position);
}

void SimpleGameControls::OnInputMoved(int inputId, Vec2 position, Vec2 delta, float) {
    if (inputId == m_InputID) OnMove.Raise(position, delta);
}

void SimpleGameControls::OnInputReleased(int inputId, Vec2 position, float) {
    if (inputId != m_InputID) return;
    m_InputID = NO_FINGER;
    OnRelease.Raise(position);
}

void SimpleGameControls::OnTapInput(int inputId, Vec2 position, float) {
    // Still matches here, because the base class reports gestures before the release empties the
    // slot.
    if (inputId == m_InputID) OnTap.Raise(position);
}

void SimpleGameControls::OnDoubleTapInput(int inputId, Vec2 position, float) {
    if (inputId == m_InputID) OnDoubleTap.Raise(position);
}

void SimpleGameControls::OnSwipeInput(int inputId, Vec2 direction, float) {
    if (inputId == m_InputID) OnSwipe.Raise(direction);
}

void SimpleGameControls::OnAttitudeChanged(engine::Quat orientation, float) {
    OnGyro.Raise(orientation);
}

}  // namespace Tarnwell::Controls
