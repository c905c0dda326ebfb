#pragma once

#include <optional>
#include <string>

#include "core/base/Singletons.h"
#include "engine/math/Curve.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tarnwell::Widgets {

/// Slides the first image under it, with the first label, up to local y 0, and then fades both out.
/// templates/widgets/banner_message is ready to use.
class CanvasBannerMessage final : public Core::Singletons::SceneSingleton<CanvasBannerMessage> {
public:
    static void Describe(engine::TypeInfo<CanvasBannerMessage>& type);

    void ShowMessage(std::string text) { ShowMessage(std::move(text), std::nullopt); }
    void ShowMessage(std::string text, std::optional<float> fadeDuration);

    // The steps of a message.
    void ResetTween();
    void ResetColor();
    void ResetPosition();
    void PlayTween(float fadeDuration);

private:
    void HandleCreate() override;

    bool m_ResetAnimationOnStart = false;  ///< Off, a message that comes during another is dropped.
    float m_MoveDuration = 0.375f;         ///< Seconds.
    engine::Curve m_MoveCurve = engine::Curve::EaseInOut();
    float m_FadeDelay = 1;  ///< Seconds from the start of the message.
    float m_FadeDuration = 0.75f;

    engine::Ref<engine::Label> m_Text;
    engine::Ref<engine::Image> m_Image;
};

}  // namespace Tarnwell::Widgets
