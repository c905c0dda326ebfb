#pragma once

#include <memory>

#include "core/controls/joysticks/VirtualJoystick.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace Tarnwell::Controls {

/// A drop that stretches from the press towards the finger, and shrinks away when it is let go. `m_Joystick` is a
/// square image with its pivot at the bottom, and a material that has "_Ratio" and "_UnstretchedArea".
///
///     StretchableJoystick: {m_Joystick: ./Drop}
class StretchableJoystick final : public VirtualJoystick {
public:
    /// Of length 1 while it is dragged, however far.
    engine::Vec2 NormalizedDirection() const override { return m_IsDragging ? m_Direction : engine::Vec2(); }

    void AnchorOnScreen(engine::Vec2 pixelPosition);
    void StretchTo(engine::Vec2 pixelPosition);
    void Release() { m_IsDragging = false; }
    void ForceHide();

    void OnPointerDown(const engine::PointerEvent& event) override { AnchorOnScreen(event.position); }
    void OnDrag(const engine::PointerEvent& event) override { StretchTo(event.position); }
    void OnPointerUp(const engine::PointerEvent&) override { Release(); }

private:
    void HandleCreate() override;
    void Update() override;

    float _Width() const { return m_Joystick->Size().x; }
    float _Height() const { return m_Joystick->Size().y; }
    void SetHeight(float height) { m_Joystick->SetSize({_Width(), height}); }
    engine::Vec2 ToAnchoredPosition(engine::Vec2 pixelPosition) const;

    engine::Ref<engine::Image> m_Image;
    std::shared_ptr<engine::Material> m_Material;
    float m_UnstretchedRatio = 0;   ///< The share of the width that lies behind the press.
    engine::Vec2 m_AnchorPosition;  ///< Of the press.
    engine::Vec2 m_Direction;
};

}  // namespace Tarnwell::Controls
