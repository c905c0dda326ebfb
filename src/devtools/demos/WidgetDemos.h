#pragma once

#include "presentation/widgets/MaterialSwitcher.h"
#include "presentation/widgets/Shaker.h"

namespace engine {
class Button;
class Label;
class Slider;
class TextField;
}  // namespace engine

namespace Tarnwell::Widgets {

class ButtonEventTrigger;
class CountingText;
class SpriteBurstSpawner;

/// `gallery counting-text`.
class DEMO_CountingText final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DEMO_CountingText>& type);

    /// Throws engine::FormatError unless a whole number has been typed.
    void Go();
    void SetDurationText(float value);

private:
    void HandleCreate() override;

    engine::Ref<engine::TextField> m_TargetValue;
    engine::Ref<engine::Slider> m_Duration;  ///< Seconds.
    engine::Ref<engine::Label> m_DurationText;
    engine::Ref<CountingText> m_CountingText;
};

namespace Demo {

/// Drives the switcher on its own object: `gallery material-switcher`.
class DEMO_MaterialSwitcher final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DEMO_MaterialSwitcher>& type);

    // A finger that lifts beside its button leaves it held.
    void DefaultButton_Down() { m_HoldDefaultButton = true; }
    void DefaultButton_Up() { m_HoldDefaultButton = false; }
    void HitButton_Down() { m_HoldHitButton = true; }
    void HitButton_Up() { m_HoldHitButton = false; }

    void OnHoldDefaultButton() { m_MaterialSwitcher->DefaultSwitch(); }
    void OnHoldHitButton() { m_MaterialSwitcher->Switch(m_HitParameters); }
    void DeadButton_OnClick() { m_MaterialSwitcher->Switch(m_DeadParameters); }
    void ResetButton_OnClick() { m_MaterialSwitcher->ResetMaterials(); }

private:
    void HandleCreate() override;
    void Update() override;

    engine::Ref<ButtonEventTrigger> m_DefaultButtonEventTrigger;
    engine::Ref<ButtonEventTrigger> m_HitButtonEventTrigger;
    engine::Ref<engine::Button> m_DeadButton;
    engine::Ref<engine::Button> m_ResetButton;
    MaterialSwitcherParameters m_HitParameters;
    MaterialSwitcherParameters m_DeadParameters;
    engine::Ref<MaterialSwitcher> m_MaterialSwitcher;
    bool m_HoldDefaultButton = false;
    bool m_HoldHitButton = false;
};

/// `gallery shaker`.
class DEMO_Shaker final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DEMO_Shaker>& type);

    void Shake() { m_Shaker->Shake(m_ShakeParameters); }

private:
    engine::Ref<Shaker> m_Shaker;
    ShakeParameters m_ShakeParameters;
};

/// Counts the coins that a spawner sends flying: `gallery sprite-burst`.
class SpriteBurstDemo final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SpriteBurstDemo>& type);

    /// For the scene's buttons: that many sprites, each worth the same.
    void Burst(int sprites);
    void Spawner_OnSpriteReachedDestination(double val);

private:
    void HandleCreate() override;

    engine::Ref<SpriteBurstSpawner> m_Spawner;
    engine::Ref<CountingText> m_Money;
    double m_MoneyCount = 0;
};

}  // namespace Demo
}  // namespace Tarnwell::Widgets
