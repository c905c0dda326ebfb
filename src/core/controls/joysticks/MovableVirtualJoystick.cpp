/*
 * Turns presses and drags into a direction no longer than 1 and moves the knob to match. A press
 * sets the anchor, drags are measured from it in canvas units, and letting go centres the knob and
 * clears the direction. The move event is raised from the stored direction in ManualUpdate, not by
 * the drag itself, so a resting finger still reports.
 */
#include "core/controls/joysticks/MovableVirtualJoystick.h"

namespace Tarnwell::Controls {

using engine::Vec2;

void MovableVirtualJoystick::Describe(engine::TypeInfo<MovableVirtualJoystick>& type) {
    type.Base<VirtualJoystick>();
    type.Field("m_Stick", &MovableVirtualJoystick::m_Stick);
    type.Field("m_MoveJoystickOnAnchor", &MovableVirtualJoystick::m_MoveJoystickOnAnchor);
    type.Field("m_MoveJoystickWhenOutsideCircle", &MovableVirtualJoystick::m_MoveJoystickWhenOutsideCircle);
    type.Field("m_AutoUpdate", &MovableVirtualJoystick::m_AutoUpdate);
    type.Field("m_ResetPositionOnRelease", &MovableVirtualJoystick::m_ResetPositionOnRelease);
}

void MovableVirtualJoystick::OnPointerDown(const engine::PointerEvent& event) {
    AnchorOnScreen(event.position);
    OnJoystickPressed.Raise();
}

void MovableVirtualJoystick::OnPointerUp(const engine::PointerEvent&) {
    Release();
    OnJoystickReleased.Raise();
}

void MovableVirtualJoystick::HandleDisable() {
    // Without this, a drag cut short would keep its direction and its dragging flag.
    if (m_IsDragging) Release();
}

void MovableVirtualJoystick::Update() {
    if (m_AutoUpdate) ManualUpdate();
}

void MovableVirtualJoystick::ManualUpdate() {
    if (m_IsDragging) OnJoystickMove.Raise(m_NormalizedDirection);
}

void MovableVirtualJoystick::AnchorOnScreen(Vec2 pixelPosition) {
    m_AnchorPosition = pixelPosition / PixelsPerUnit();
    if (m_MoveJoystickOnAnchor) m_Joystick->SetAnchoredPosition(m_AnchorPosition - Anchor() / PixelsPerUnit());
    m_IsDragging = true;
}

void MovableVirtualJoystick::MoveTo(Vec2 pixelPosition) {
    const Vec2 way = pixelPosition / PixelsPerUnit() - m_AnchorPosition;
    const Vec2 direction = engine::Normalized(way);
    const float distance = glm::length(way);

    const bool isOutside = distance >= m_MaxRadius;
    if (isOutside && m_MoveJoystickWhenOutsideCircle) {
        // With a radius of 100 and a finger 130 away, the anchor moves 30 towards the finger,
        // which is then on the rim. AnchorOnScreen expects pixels, hence the multiplication.
        AnchorOnScreen((direction * (distance - m_MaxRadius) + m_AnchorPosition) * PixelsPerUnit());
    }
    // A finger halfway to the rim gives length 0.5. A radius of 0 counts as outside, so nothing is
    // divided by it.
    m_NormalizedDirection = isOutside ? direction : direction * (distance / m_MaxRadius);
    m_Stick->SetAnchoredPosition(isOutside ? direction * m_MaxRadius : way);
}

void MovableVirtualJoystick::Release() {
    m_Stick->SetAnchoredPosition({});
    m_NormalizedDirection = {};
    m_IsDragging = false;
    if (m_ResetPositionOnRelease) m_Joystick->SetAnchoredPosition(m_StartPosition);
}

}  // namespace Tarnwell::Controls
