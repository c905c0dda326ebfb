#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Tarnwell::Controls {

class IJoystick {
public:
    virtual ~IJoystick() = default;

    /// No longer than 1.
    virtual engine::Vec2 NormalizedDirection() const = 0;
    /// The same on the ground: up the screen is forward.
    engine::Vec3 NormalizedDirection3D() const { return {NormalizedDirection().x, 0, NormalizedDirection().y}; }
};

/// What the two joysticks share. The component's whole rectangle catches presses, straight from the UI and not through
/// the hub, so locks do not silence it.
class VirtualJoystick : public engine::UiComponent, public engine::PointerHandler, public IJoystick {
public:
    static void Describe(engine::TypeInfo<VirtualJoystick>& type) {
        type.Base<engine::UiComponent>();
        type.Field("m_Joystick", &VirtualJoystick::m_Joystick);
    }

    bool IsDragging() const { return m_IsDragging; }

    bool Takes(engine::PointerEventType type) const override { return IsPressEvent(type) || IsDragEvent(type); }

    virtual void OnPointerDown(const engine::PointerEvent& event) = 0;
    virtual void OnDrag(const engine::PointerEvent& event) = 0;
    virtual void OnPointerUp(const engine::PointerEvent& event) = 0;

protected:
    /// The pixel that `m_Joystick` is anchored to. Not kept, because the window can be resized.
    engine::Vec2 Anchor() const {
        const engine::Rect area = GetRect().WorldRect();
        return area.min + area.size * m_Joystick->AnchorMin();
    }

    engine::Ref<engine::RectTransform> m_Joystick;  ///< The part that is seen; a child.
    bool m_IsDragging = false;

private:
    void HandlePointerDown(const engine::PointerEvent& event) final { OnPointerDown(event); }
    void HandleDrag(const engine::PointerEvent& event) final { OnDrag(event); }
    void HandlePointerUp(const engine::PointerEvent& event) final { OnPointerUp(event); }
};

}  // namespace Tarnwell::Controls
