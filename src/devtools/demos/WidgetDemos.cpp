/*
 * Small scene components that pass input from buttons, sliders and text fields on to the widgets
 * they show off. Each one exposes its references through Describe and subscribes to events on
 * creation where it needs them. Most handlers forward a single call; the state kept here is the
 * pair of held-button flags and the running money total.
 */
#include "devtools/demos/WidgetDemos.h"

#include "engine/render/Material.h"
#include "engine/text/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "presentation/buttons/ButtonEventTrigger.h"
#include "presentation/widgets/CountingText.h"
#include "presentation/widgets/SpriteBurstSpawner.h"

namespace Tarnwell::Widgets {

void DEMO_CountingText::Describe(engine::TypeInfo<DEMO_CountingText>& type) {
    type.Field("m_TargetValue", &DEMO_CountingText::m_TargetValue);
    type.Field("m_Duration", &DEMO_CountingText::m_Duration);
    type.Field("m_DurationText", &DEMO_CountingText::m_DurationText);
    type.Field("m_CountingText", &DEMO_CountingText::m_CountingText);
    type.Operation("Go", &DEMO_CountingText::Go);
}

void DEMO_CountingText::HandleCreate() {
    m_CountingText->SetValue(50);
    m_Duration->onValueChanged.Subscribe(this, &DEMO_CountingText::SetDurationText);
}

void DEMO_CountingText::Go() {
    // Both arguments are worked out before the call, so text that does not parse throws before a
    // count is started.
    m_CountingText->CountTo(engine::ParseNumber<int>(m_TargetValue->Text()), m_Duration->GetValue());
}

void DEMO_CountingText::SetDurationText(float value) {
    std::string text = engine::FormatFixed(value, 1);
    // Values below one lose their leading zero: 0.5 is shown as ".5s", while 1.5 stays "1.5s" and
    // 10 stays "10.0s".
    if (text.starts_with("0.")) text.erase(0, 1);
    m_DurationText->SetText(text + "s");
}

namespace Demo {

void DEMO_MaterialSwitcher::Describe(engine::TypeInfo<DEMO_MaterialSwitcher>& type) {
    type.Field("m_DefaultButtonEventTrigger", &DEMO_MaterialSwitcher::m_DefaultButtonEventTrigger);
    type.Field("m_HitButtonEventTrigger", &DEMO_MaterialSwitcher::m_HitButtonEventTrigger);
    type.Field("m_DeadButton", &DEMO_MaterialSwitcher::m_DeadButton);
    type.Field("m_ResetButton", &DEMO_MaterialSwitcher::m_ResetButton);
    type.Field("m_HitParameters", &DEMO_MaterialSwitcher::m_HitParameters);
    type.Field("m_DeadParameters", &DEMO_MaterialSwitcher::m_DeadParameters);
}

void DEMO_MaterialSwitcher::HandleCreate() {
    // Not among the described fields, so it has to be fetched here; the button handlers all end up
    // calling it.
    m_MaterialSwitcher = GetComponent<MaterialSwitcher>();
    m_DefaultButtonEventTrigger->Down.Subscribe(this, &DEMO_MaterialSwitcher::DefaultButton_Down);
    m_DefaultButtonEventTrigger->Up.Subscribe(this, &DEMO_MaterialSwitcher::DefaultButton_Up);
    m_HitButtonEventTrigger->Down.Subscribe(this, &DEMO_MaterialSwitcher::HitButton_Down);
    m_HitButtonEventTrigger->Up.Subscribe(this, &DEMO_MaterialSwitcher::HitButton_Up);
    m_DeadButton->onClick.Subscribe(this, &DEMO_MaterialSwitcher::DeadButton_OnClick);
    m_ResetButton->onClick.Subscribe(this, &DEMO_MaterialSwitcher::ResetButton_OnClick);
}

void DEMO_MaterialSwitcher::Update() {
    // The switch is repeated every frame for as long as a flag is set. With both set, the default
    // switch comes first and the hit switch follows in the same frame.
    if (m_HoldDefaultButton) OnHoldDefaultButton();
    if (m_HoldHitButton) OnHoldHitButton();
}

void DEMO_Shaker::Describe(engine::TypeInfo<DEMO_Shaker>& type) {
    type.Field("m_Shaker", &DEMO_Shaker::m_Shaker);
    type.Field("m_ShakeParameters", &DEMO_Shaker::m_ShakeParameters);
    type.Operation("Shake", &DEMO_Shaker::Shake);
}

void SpriteBurstDemo::Describe(engine::TypeInfo<SpriteBurstDemo>& type) {
    type.Field("m_Spawner", &SpriteBurstDemo::m_Spawner);
    type.Field("m_Money", &SpriteBurstDemo::m_Money);
    type.Operation("Burst", &SpriteBurstDemo::Burst);
}

void SpriteBurstDemo::HandleCreate() {
    m_Money->SetValue(m_MoneyCount);
    m_Spawner->OnSpriteReachedDestination.Subscribe(this, &SpriteBurstDemo::Spawner_OnSpriteReachedDestination);
}

void SpriteBurstDemo::Burst(int sprites) {
    constexpr double VALUE_OF_A_SPRITE = 10;
    // The second argument is the worth of the whole burst, so 5 sprites are sent with 50.
    m_Spawner->Spawn(sprites, sprites * VALUE_OF_A_SPRITE);
}

void SpriteBurstDemo::Spawner_OnSpriteReachedDestination(double val) {
    // The exact total lives here and not in the text, which may still be counting. Two arrivals of
    // 10 in quick succession therefore aim the count at 10 and then at 20.
    m_MoneyCount += val;
    m_Money->CountTo(m_MoneyCount, 0.1f);

    engine::SceneObject& label = m_Money->Object();
    // Arrivals can come closer together than a punch lasts. Restoring the scale and killing the
    // running tween lets each punch start from size one; otherwise one begun halfway through
    // another would start from a stretched label, and the size could drift.
    label.SetLocalScale(engine::ONE);
    engine::tween::Kill(label);
    engine::tween::PunchScale(label, engine::Vec3(0.5f), 0.12f);
}

}  // namespace Demo
}  // namespace Tarnwell::Widgets
