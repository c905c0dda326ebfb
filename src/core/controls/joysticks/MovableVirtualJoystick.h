#pragma once

#include "core/controls/joysticks/VirtualJoystick.h"

namespace Tarnwell::Controls {

/// A round base with a knob, which travels half the base's width.
///
///     MovableVirtualJoystick: {m_Joystick: ./Base, m_Stick: ./Base/Knob, m_MoveJoystickOnAnchor: true}
class MovableVirtualJoystick final : public VirtualJoystick {
public:
    static void Describe(engine::TypeInfo<MovableVirtualJoystick>& type);

    engine::Vec2 NormalizedDirection() const override { return m_NormalizedDirection; }

    void AnchorOnScreen(engine::Vec2 pixelPosition);
    void MoveTo(engine::Vec2 pixelPosition);
    void Release();
    /// Raises `OnJoystickMove` while a finger is down, moved or not.
    void ManualUpdate();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override { MoveTo(event.position); }
    void OnPointerUp(const engine::PointerEvent& event) override;

    engine::Event<> OnJoystickPressed;
    engine::Event<engine::Vec2> OnJoystickMove;
    engine::Event<> OnJoystickReleased;  ///< Not when it is let go by being disabled.

private:
    void HandleCreate() override { m_MaxRadius = m_Joystick->Size().x * 0.5f; }
    void HandleDisable() override;
    void Start() override { m_StartPosition = m_Joystick->AnchoredPosition(); }
    void Update() override;

    engine::Vec2 PixelsPerUnit() const { return Object().LossyScale(); }

    engine::Ref<engine::RectTransform> m_Stick;
    bool m_MoveJoystickOnAnchor = false;           ///< The base jumps to where the finger goes down.
    bool m_MoveJoystickWhenOutsideCircle = false;  ///< A finger that leaves the circle drags it along.
    bool m_AutoUpdate = true;                      ///< Otherwise the owner calls ManualUpdate.
    bool m_ResetPositionOnRelease = false;

    engine::Vec2 m_AnchorPosition;  ///< The circle's centre on the screen, in canvas units.
    float m_MaxRadius = 0;
    engine::Vec2 m_NormalizedDirection;
    engine::Vec2 m_StartPosition;
};

}  // namespace Tarnwell::Controls
