/*
 * Stretches an image from the press to the finger, turns it that way, and lets it shrink and
 * vanish after release. The pointer methods set the anchor, height, angle and drag flag; Update
 * reads them to feed the shader its height-to-width ratio and to place or shrink the image.
 */
#include "core/controls/joysticks/StretchableJoystick.h"

#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Tarnwell::Controls {

using engine::Vec2;

namespace {

constexpr engine::PropertyId SHADER_RATIO_PROPERTYID = "_Ratio";
constexpr engine::PropertyId SHADER_UNSTRETCHEDAREA_PROPERTYID = "_UnstretchedArea";

constexpr float SHRINK_RATE = 10;    ///< Shares of the stretch a second.
constexpr float HIDING_STRETCH = 5;  ///< Canvas units.

}  // namespace

void StretchableJoystick::HandleCreate() {
    m_Image = m_Joystick->GetComponent<engine::Image>();
    m_Material = m_Image->GetMaterial();
    if (!m_Material) throw std::logic_error("The image of a stretchable joystick needs a material");
    m_UnstretchedRatio = m_Material->GetFloat(SHADER_UNSTRETCHEDAREA_PROPERTYID);
}

void StretchableJoystick::AnchorOnScreen(Vec2 pixelPosition) {
    m_AnchorPosition = ToAnchoredPosition(pixelPosition);
    m_Direction = {};
    m_IsDragging = true;
    m_Image->SetEnabled(true);
}

void StretchableJoystick::StretchTo(Vec2 pixelPosition) {
    const Vec2 way = ToAnchoredPosition(pixelPosition) - m_AnchorPosition;
    SetHeight(glm::length(way) + _Width());
    m_Direction = engine::Normalized(way);
    // An angle of 0 points up: a finger straight to the right gives atan2(-1, 0), a turn of -90
    // degrees.
    m_Joystick->Object().SetEulerAngles({0, 0, std::atan2(-m_Direction.x, m_Direction.y) * engine::RAD_TO_DEG});
}

void StretchableJoystick::ForceHide() {
    Release();
    m_Image->SetEnabled(false);
}

void StretchableJoystick::Update() {
    if (!m_Material) return;  // It failed to start, and said so.
    m_Material->SetFloat(SHADER_RATIO_PROPERTYID, _Height() / _Width());
    if (!m_IsDragging && _Height() != _Width()) {
        // At 0.02 seconds a frame this takes off a fifth of the remaining stretch, so it slows
        // towards the end and HIDING_STRETCH cuts off the tail.
        SetHeight(engine::Lerp(_Height(), _Width(), engine::Time::Delta() * SHRINK_RATE));
        if (_Height() - _Width() <= HIDING_STRETCH) m_Image->SetEnabled(false);
        return;
    }
    // Let go without a stretch, as after a tap: nothing is left behind.
    if (!m_IsDragging) m_Image->SetEnabled(false);
    const Vec2 back = -m_Joystick->Object().Up();
    // With a width of 100 and a ratio of 0.25, the pivot goes 25 units behind the press, against
    // the stretch.
    m_Joystick->SetAnchoredPosition(m_AnchorPosition + back * _Width() * m_UnstretchedRatio);
}

Vec2 StretchableJoystick::ToAnchoredPosition(Vec2 pixelPosition) const {
    return (pixelPosition - Anchor()) / Vec2(m_Joystick->Object().LossyScale());
}

}  // namespace Tarnwell::Controls
