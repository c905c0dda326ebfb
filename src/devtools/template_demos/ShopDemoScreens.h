/*
 * Declares the screens of the shop demo, each a canvas built on BaseCanvas, which adds its own
 * buttons, sliders or counter where it has them. The widgets are held by reference and published
 * by name in Describe, so forward declarations of their types are enough here.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "meta/templates/BaseCanvas.h"

namespace engine {
class Button;
}
namespace Tarnwell::DOTweeners {
class DOTweener;
}
namespace Tarnwell::Templates::Core {
class SettingsSliderButton;
}
namespace Tarnwell::Widgets {
class CountingText;
class SpriteBurstSpawner;
}  // namespace Tarnwell::Widgets

namespace Tarnwell::Shop::Core {

/// A screen with no behaviour of its own.
class DEMO_ShopBaseCanvas final : public Templates::Core::BaseCanvas {};

}  // namespace Tarnwell::Shop::Core

namespace Tarnwell::Shop::Demo {

class DEMO_ShopCanvasMenu final : public Templates::Core::BaseCanvas {
public:
    static void Describe(engine::TypeInfo<DEMO_ShopCanvasMenu>& type);

    void OpenShop();
    void Play();

private:
    void HandleCreate() override;

    engine::Ref<engine::Button> m_ShopButton;
};

class DEMO_ShopCanvasInGame final : public Templates::Core::BaseCanvas {
public:
    static void Describe(engine::TypeInfo<DEMO_ShopCanvasInGame>& type);

    void BackToMenu();
};

class DEMO_ShopCanvasSettings final : public Templates::Core::BaseCanvas {
public:
    static void Describe(engine::TypeInfo<DEMO_ShopCanvasSettings>& type);

    void TriggerShow();
    void TriggerHide();
    // Called with the new value when the sound slider changes, as the next one is for vibrations.
    void UpdateSound(bool on);
    void UpdateVibrations(bool on);
    /// Does nothing in a scene without the mobile toolkit.
    void OnGDPRClick();

private:
    void HandleCreate() override;
    // Showing and hiding each return a routine that waits for the two tweens.
    engine::Routine _Show() override;
    engine::Routine _Hide() override;

    engine::Ref<DOTweeners::DOTweener> m_ColorTween;
    engine::Ref<DOTweeners::DOTweener> m_AppearTween;
    engine::Ref<Templates::Core::SettingsSliderButton> m_SoundSlider;
    engine::Ref<Templates::Core::SettingsSliderButton> m_VibrationSlider;
};

/// The coin counter. It follows what is earned and spent, not the balance, so overspending takes it below 0.
class DEMO_ShopCanvasCoins final : public Templates::Core::BaseCanvas {
public:
    static void Describe(engine::TypeInfo<DEMO_ShopCanvasCoins>& type);

private:
    void HandleCreate() override;
    void Start() override;
    // The position is handed on to the spawner as it comes, empty or not.
    void SpawnBurstCoin(int amount, std::optional<engine::Vec3> position);
    // Runs when a sprite arrives; the share is a double, so a part of a coin can be added.
    void BumpElement(double share);
    // Expects a positive amount; there is no burst and no bump.
    void DecreaseCoins(int amount) { CountBy(-amount); }
    void CountBy(double change);

    engine::Ref<Widgets::SpriteBurstSpawner> m_SpriteBurstSpawner;
    engine::Ref<Widgets::CountingText> m_CoinText;
    engine::Ref<engine::SceneObject> m_CoinIconToBump;
    float m_BumpScaleFactor = 1.3f;
    float m_BumpScaleAnimationDuration = 0.05f;  ///< Seconds, each way.
    int m_AmountToSpawn = 10;                    ///< Sprites in a burst.
    engine::Ease m_BumpCoinEase = engine::Ease::InOutBack;

    // The figure the text is counting toward, which can be ahead of what it shows. It is a double,
    // so that fractional shares are not lost on the way.
    double m_DisplayedValue = 0;
};

}  // namespace Tarnwell::Shop::Demo
