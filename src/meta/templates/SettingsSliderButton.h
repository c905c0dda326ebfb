#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Shadow;
class Sprite;
}  // namespace engine

namespace Tarnwell::Templates::Core {

/// An animated switch on a button: the knob leans left while it is on, with the icon across from it.
class SettingsSliderButton final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SettingsSliderButton>& type);

    bool IsOn() const { return m_On; }
    void Toggle();
    /// Does not notify. The button is dead until an animated change has ended.
    void SetValue(bool value, bool instant);

    /// At the tap, ahead of the animation.
    engine::Event<bool> OnValueChanged;

private:
    void HandleCreate() override;
    engine::Tween Lean(engine::RectTransform& rect, bool left, bool instant) const;

    engine::Ref<engine::Image> m_StatusImage;
    engine::Ref<engine::RectTransform> m_CircleImage;  ///< The knob, authored on the left edge.
    engine::Ref<engine::Image> m_BackgroundImage;
    engine::Ref<engine::Shadow> m_BackgroundShadow;
    std::shared_ptr<engine::Sprite> m_OnSprite;
    std::shared_ptr<engine::Sprite> m_OffSprite;
    engine::Color m_OnColor = engine::WHITE;
    engine::Color m_OffColor = engine::WHITE;
    engine::Color m_OnShadowColor = engine::WHITE;
    engine::Color m_OffShadowColor = engine::WHITE;
    float m_FadeDuration = 0.3f;  ///< Seconds.

    bool m_On = true;
    float m_OffsetFromBorder = 0;
    engine::Ref<engine::Button> m_Button;
};

}  // namespace Tarnwell::Templates::Core
