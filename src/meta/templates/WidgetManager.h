/*
 * Forwards flash and shake requests to two widgets of the scene. The references come from the
 * described fields or from the setters and must be set before the first request, as they are
 * followed without a check. Arguments left out travel on as empty values for the widget to settle.
 */
#pragma once

#include "core/base/Singletons.h"
#include "presentation/widgets/FlashEffect.h"
#include "presentation/widgets/Shaker.h"

namespace Tarnwell::Templates::Core {

/// The scene's full-screen flash and its screen shake. What a call leaves out is as authored on the widget.
class WidgetManager final : public Tarnwell::Core::Singletons::SceneSingleton<WidgetManager> {
public:
    static void Describe(engine::TypeInfo<WidgetManager>& type);

    void SetFlash(engine::Ref<Widgets::FlashEffect> flash) { m_Flash = flash; }
    void SetShaker(engine::Ref<Widgets::Shaker> shaker) { m_Shaker = shaker; }

    void Flash(std::optional<float> duration = {}, std::optional<engine::Color> color = {},
               std::optional<engine::Curve> curve = {}, std::shared_ptr<engine::Sprite> sprite = {},
               std::optional<float> delay = {}) {
        // Flash(0.2f) passes a duration and four empty values; the curve and the sprite are moved,
        // since this call owns its copies.
        m_Flash->Flash(duration, color, std::move(curve), std::move(sprite), delay);
    }
    void Shake(std::optional<float> duration = {}, std::optional<float> strength = {},
               std::optional<engine::Curve> strengthCurve = {}, std::optional<bool> additive = {}) {
        m_Shaker->Shake(duration, strength, std::move(strengthCurve), additive);
    }

private:
    engine::Ref<Widgets::FlashEffect> m_Flash;
    engine::Ref<Widgets::Shaker> m_Shaker;
};

}  // namespace Tarnwell::Templates::Core
