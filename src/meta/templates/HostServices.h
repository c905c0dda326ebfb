#pragma once

#include "core/base/Singletons.h"
#include "core/controls/SimpleGameControls.h"
#include "presentation/widgets/FlashEffect.h"
#include "presentation/widgets/Shaker.h"

namespace Tarnwell::Templates::Core {

/// Installs the one-finger controls, and pumps the input hub.
class ControlsManager final : public Tarnwell::Core::Singletons::SceneSingleton<ControlsManager> {
private:
    void HandleCreate() override { InitializeControls(); }
    void Update() override;
    void InitializeControls();

    Controls::SimpleGameControls m_GameControls;
};

/// The scene's full-screen flash and its screen shake. What a call leaves out is as authored on the widget.
class WidgetManager final : public Tarnwell::Core::Singletons::SceneSingleton<WidgetManager> {
public:
    static void Describe(engine::TypeInfo<WidgetManager>& type);

    void SetFlash(engine::Ref<Widgets::FlashEffect> flash) { m_Flash = flash; }
    void SetShaker(engine::Ref<Widgets::Shaker> shaker) { m_Shaker = shaker; }

    void Flash(std::optional<float> duration = {}, std::optional<engine::Color> color = {},
               std::optional<engine::Curve> curve = {}, std::shared_ptr<engine::Sprite> sprite = {},
               std::optional<float> delay = {}) {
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

/// The tick that the packages give for a press. Nothing happens in a scene without a haptics manager.
void PlayLightImpact();

}  // namespace Tarnwell::Templates::Core
