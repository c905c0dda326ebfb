/*
 * Runs a banner as three tweens: a move of the image's object to local y 0, and one fade each for
 * image and label. ShowMessage either clears the previous run or gives way to it, then sets the
 * text, restores full alpha and starts the tweens. When the label's fade completes, the banner is
 * parked below the screen again.
 */
#include "presentation/widgets/CanvasBannerMessage.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwell::Widgets {
namespace {

namespace tween = engine::tween;

/// Below the screen.
constexpr float PARKED_Y = -1600;

}  // namespace

void CanvasBannerMessage::Describe(engine::TypeInfo<CanvasBannerMessage>& type) {
    type.Field("m_ResetAnimationOnStart", &CanvasBannerMessage::m_ResetAnimationOnStart);
    type.Field("m_MoveDuration", &CanvasBannerMessage::m_MoveDuration);
    type.Field("m_MoveCurve", &CanvasBannerMessage::m_MoveCurve);
    type.Field("m_FadeDelay", &CanvasBannerMessage::m_FadeDelay);
    type.Field("m_FadeDuration", &CanvasBannerMessage::m_FadeDuration);
    type.Operation("ShowMessage",
                   static_cast<void (CanvasBannerMessage::*)(std::string)>(&CanvasBannerMessage::ShowMessage));
}

void CanvasBannerMessage::HandleCreate() {
    m_Text = Object().GetComponentInChildren<engine::Label>();
    m_Image = Object().GetComponentInChildren<engine::Image>();
}

void CanvasBannerMessage::ShowMessage(std::string text, std::optional<float> fadeDuration) {
    if (m_ResetAnimationOnStart) {
        // The tweens go first, since a move left running would carry the banner off its parked
        // position.
        ResetTween();
        ResetPosition();
    } else if (tween::IsTweening(m_Image->Object()) || tween::IsTweening(m_Image)) {
        // The move runs on the object and the fade on the image, so either one marks a message as
        // still under way.
        return;
    }
    m_Text->SetText(std::move(text));
    ResetColor();
    PlayTween(fadeDuration.value_or(m_FadeDuration));
}

void CanvasBannerMessage::ResetTween() {
    tween::Kill(m_Image->Object());
    tween::Kill(m_Image);
    tween::Kill(m_Text);
}

void CanvasBannerMessage::ResetColor() {
    m_Text->SetAlpha(1);
    m_Image->SetAlpha(1);
}

void CanvasBannerMessage::ResetPosition() {
    engine::Vec3 position = m_Image->Object().LocalPosition();
    position.y = PARKED_Y;
    m_Image->Object().SetLocalPosition(position);
}

void CanvasBannerMessage::PlayTween(float fadeDuration) {
    tween::LocalMoveY(m_Image->Object(), 0, m_MoveDuration).Eased(m_MoveCurve);
    tween::Fade(*m_Image, 0, fadeDuration).Delayed(m_FadeDelay);
    // With the default times the move ends at 0.375 s and the fades run from 1 s to 1.75 s. The
    // callback tests its reference because the banner may be gone by then.
    tween::Fade(*m_Text, 0, fadeDuration).Delayed(m_FadeDelay).WhenCompleted([self = engine::Ref(this)] {
        if (self) self->ResetPosition();
    });
}

}  // namespace Tarnwell::Widgets
