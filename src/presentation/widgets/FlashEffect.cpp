/*
 * Flashes an overlay by switching its canvas on, running the image's alpha along a curve and
 * switching the canvas off again. GlobalFlash finds or creates the shared instance and calls
 * Flash, which fills in missing arguments from the authored fields and restarts the one routine.
 */
#include "presentation/widgets/FlashEffect.h"

#include "core/base/Debug.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Tarnwell::Widgets {

using engine::Color;
using engine::Curve;
using SpritePtr = std::shared_ptr<engine::Sprite>;

void FlashEffect::Describe(engine::TypeInfo<FlashEffect>& type) {
    type.Requires<engine::Canvas>();
    type.Requires<engine::Image>();
    type.Field("m_Duration", &FlashEffect::m_Duration);
    type.Field("m_Color", &FlashEffect::m_Color);
    type.Field("m_AlphaAnimationCurve", &FlashEffect::m_AlphaAnimationCurve);
    type.Field("m_Sprite", &FlashEffect::m_Sprite);
    type.Field("m_Delay", &FlashEffect::m_Delay);
    type.Operation("SimpleFlash", &FlashEffect::SimpleFlash);
}

void FlashEffect::GlobalFlash(float duration, std::optional<Color> color, std::optional<Curve> curve,
                              SpritePtr sprite) {
    if (!IsCreated(false)) engine::Instantiate(*engine::LoadResourceTemplate("FlashEffect"));
    // Colour and curve are settled here, so the authored ones are not used; a missing sprite and
    // the delay still fall back to the fields in Flash.
    Instance()->Flash(duration, color.value_or(engine::WHITE), curve.value_or(Curve::Linear(0, 1, 1, 0)), sprite);
}

void FlashEffect::StaticFlash(float duration, std::optional<Color> color, std::optional<Curve> curve,
                              SpritePtr sprite) {
    Debug::LogWarning("[Flash] FlashEffect.StaticFlash method is deprecated, call FlashEffect.GlobalFlash instead");
    GlobalFlash(duration, color, std::move(curve), std::move(sprite));
}

void FlashEffect::HandleCreate() {
    m_Image = GetComponent<engine::Image>();
    m_Canvas = GetComponent<engine::Canvas>();
    m_Canvas->SetEnabled(false);
}

void FlashEffect::HandleDisable() {
    // A routine stopped halfway never reaches its own switch-off, so the canvas is turned off
    // here.
    StopFlashRoutine();
    if (m_Canvas) m_Canvas->SetEnabled(false);
}

void FlashEffect::Flash(std::optional<float> duration, std::optional<Color> color, std::optional<Curve> curve,
                        SpritePtr sprite, std::optional<float> delay) {
    StartFlashRoutine(duration.value_or(m_Duration), color.value_or(m_Color), curve.value_or(m_AlphaAnimationCurve),
                      sprite ? sprite : m_Sprite, delay.value_or(m_Delay));
}

void FlashEffect::StartFlashRoutine(float duration, const Color& color, std::optional<Curve> curve, SpritePtr sprite,
                                    float delay) {
    // A new flash replaces a running one, so two routines never drive the same alpha. An overlay
    // that was already visible stays as it was until the new delay is over.
    StopFlashRoutine();
    m_FlashRoutine = StartRoutine(Co_Flash(duration, color, curve.value_or(CURVE_DEFAULT), std::move(sprite), delay));
}

engine::Routine FlashEffect::Co_Flash(float duration, Color color, Curve curve, SpritePtr sprite, float delay) {
    co_await engine::Seconds(delay);

    m_Canvas->SetEnabled(true);
    m_Image->SetColor(color);
    m_Image->SetSprite(sprite);
    for (float clock = 0; clock <= duration;) {
        // With the default curve and a duration of 0.5, a clock of 0.125 reads the curve at 0.25
        // and gives alpha 0.75. A duration of 0 reads the end of the curve instead of dividing by
        // zero.
        m_Image->SetAlpha(curve.Evaluate(duration > 0 ? clock / duration : 1));
        clock += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // The last step of the loop usually falls short of the full duration, so the end value is set
    // here.
    m_Image->SetAlpha(curve.Evaluate(1));
    m_Canvas->SetEnabled(false);
}

}  // namespace Tarnwell::Widgets
