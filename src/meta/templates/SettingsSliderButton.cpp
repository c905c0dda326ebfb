/*
 * Flips a switch and moves its knob and icon to opposite edges, at once or by tween. A tap reaches
 * Toggle, which runs SetValue with animation and then raises OnValueChanged; SetValue swaps the
 * sprite and colours and has Lean move both parts. HandleCreate must have run before SetValue, as
 * it finds the button and measures the offset that Lean uses.
 */
#include "meta/templates/SettingsSliderButton.h"

#include "engine/render/Sprite.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "presentation/tweening/DOTweenExtensions.h"

namespace Tarnwell::Templates::Core {

using engine::Vec2;

void SettingsSliderButton::Describe(engine::TypeInfo<SettingsSliderButton>& type) {
    type.Requires<engine::Button>();
    type.Field("m_StatusImage", &SettingsSliderButton::m_StatusImage);
    type.Field("m_CircleImage", &SettingsSliderButton::m_CircleImage);
    type.Field("m_BackgroundImage", &SettingsSliderButton::m_BackgroundImage);
    type.Field("m_BackgroundShadow", &SettingsSliderButton::m_BackgroundShadow);
    type.Field("m_OnSprite", &SettingsSliderButton::m_OnSprite);
    type.Field("m_OffSprite", &SettingsSliderButton::m_OffSprite);
    type.Field("m_OnColor", &SettingsSliderButton::m_OnColor);
    type.Field("m_OffColor", &SettingsSliderButton::m_OffColor);
    type.Field("m_OnShadowColor", &SettingsSliderButton::m_OnShadowColor);
    type.Field("m_OffShadowColor", &SettingsSliderButton::m_OffShadowColor);
    type.Field("m_FadeDuration", &SettingsSliderButton::m_FadeDuration);
}

void SettingsSliderButton::HandleCreate() {
    m_Button = GetComponent<engine::Button>();
    m_Button->onClick.Subscribe(this, &SettingsSliderButton::Toggle);
    // Read before Lean moves the knob: its authored distance from the left edge serves both parts
    // on both sides.
    m_OffsetFromBorder = m_CircleImage->AnchoredPosition().x;
}

void SettingsSliderButton::Toggle() {
    SetValue(!m_On, false);
    OnValueChanged.Raise(m_On);
}

void SettingsSliderButton::SetValue(bool value, bool instant) {
    // Off during an animated change, so a second tap cannot start tweens over the running ones; an
    // instant change leaves it on.
    m_Button->SetInteractable(instant);
    m_On = value;
    m_StatusImage->SetSprite(m_On ? m_OnSprite : m_OffSprite);

    const engine::Color color = m_On ? m_OnColor : m_OffColor;
    const engine::Color shadowColor = m_On ? m_OnShadowColor : m_OffShadowColor;
    if (instant) {
        m_BackgroundImage->SetColor(color);
        m_BackgroundShadow->SetColor(shadowColor);
    } else {
        engine::tween::Tint(*m_BackgroundImage, color, m_FadeDuration);
        DOTweenHelpers::DOTweenExtensions::DOColor(*m_BackgroundShadow, shadowColor, m_FadeDuration);
    }

    Lean(*m_CircleImage, m_On, instant);
    // The button is checked because it may be gone when the move ends.
    Lean(m_StatusImage->GetRect(), !m_On, instant).WhenCompleted([button = m_Button] {
        if (button) button->SetInteractable(true);
    });
}

engine::Tween SettingsSliderButton::Lean(engine::RectTransform& rect, bool left, bool instant) const {
    engine::SceneObject& object = rect.Object();
    // New pivot and anchors would make the rectangle jump, so its lower corner is noted and the
    // position set to match it again. With a width of 40 and the corner at 10, a pivot going from
    // the left to the right edge takes min.x from 0 to -40 and the position from 10 to 50.
    const Vec2 corner = Vec2(object.LocalPosition()) + rect.LocalRect().min;
    const Vec2 edge(left ? 0 : 1, 0.5f);
    rect.SetPivot(edge);
    rect.SetAnchors(edge, edge);
    object.SetLocalPosition({corner - rect.LocalRect().min, object.LocalPosition().z});

    // An offset of 6 becomes 6 from the left edge or -6 from the right one.
    const Vec2 target(left ? m_OffsetFromBorder : -m_OffsetFromBorder, 0);
    if (!instant) return engine::tween::AnchoredMove(rect, target, m_FadeDuration).Eased(engine::Ease::InOutSine);
    rect.SetAnchoredPosition(target);
    return {};
}

}  // namespace Tarnwell::Templates::Core
