/*
 * Runs the rows whose operation takes a number, set by a slider or by two step buttons. Typed
 * text, slider moves and steps all go through SetCurrentCheatValue, which clamps, before the field
 * shows the number or the operation receives it. SpecialInitialization must take the range before
 * it calls Initialization, which ends by showing the value.
 */
#include "devtools/cheats/CheatMenuAdvanced.h"

#include <cmath>

#include "core/text/StringExtensions.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"

namespace Tarnwell::Cheats {
namespace {

/// At most two decimals, with ties to even.
std::string ShortDecimal(double value) {
    // Rounding comes before formatting so that ties are settled here: 0.125 becomes 12.5, then 12,
    // and shows 0.12, while 0.375 becomes 37.5, then 38, and shows 0.38.
    return engine::FormatUpTo(std::nearbyint(value * 100) / 100, 2);
}

}  // namespace

void CheatMenuAdvanced::Describe(engine::TypeInfo<CheatMenuAdvanced>& type) {
    type.Base<CheatMenuBase>();
    type.Field("m_LeftValueText", &CheatMenuAdvanced::m_LeftValueText);
    type.Field("m_RightValueText", &CheatMenuAdvanced::m_RightValueText);
    type.Field("m_ButtonTriggerParent", &CheatMenuAdvanced::m_ButtonTriggerParent);
    type.Field("m_CurrentValueField", &CheatMenuAdvanced::m_CurrentValueField);
}

void CheatMenuAdvanced::Initialization() {
    m_ButtonTrigger = m_ButtonTriggerParent->GetComponentInChildren<engine::Button>();
    m_ButtonTrigger->onClick.Subscribe(this, &CheatMenuAdvanced::OnClickedButton);
    m_CurrentValueField->onSubmit.Subscribe(this, &CheatMenuAdvanced::OnInputFieldValidateInput);
    ShowValue();
}

void CheatMenuAdvanced::SetIsWholeNumbers(bool isWholeNbrs) {
    m_IsWholeNumbers = isWholeNbrs;
    m_CurrentValueField->SetContent(isWholeNbrs ? engine::TextContent::IntegerNumber
                                                : engine::TextContent::DecimalNumber);
}

void CheatMenuAdvanced::OnInputFieldValidateInput(const std::string& input) {
    // The operation gets the clamped number, not the typed one: with a range of 0 to 3, typing 9
    // shows 3 and passes 3.
    SetAndShowValue(StringExtensions::ToFloat(input));
    TriggerCheat(m_CurrentCheatValue);
}

void CheatMenuAdvanced::SetCurrentCheatValue(float newValue) {
    m_CurrentCheatValue = engine::Clamp(newValue, m_MinValue, m_MaxValue);
}

void CheatMenuAdvanced::TakeRange(const CheatAttributeAdvancedBase& attribute) {
    SetIsWholeNumbers(attribute.IsWholeNumbers());
    m_MinValue = attribute.MinValue();
    m_MaxValue = attribute.MaxValue();
    // The bounds must be stored first, because this clamps against them. With both still 0, a
    // default of 100 would turn into 0.
    SetCurrentCheatValue(attribute.DefaultValue());
}

void CheatMenuAdvanced::ShowSideLabels(float left, float right) {
    m_LeftValueText->SetText(engine::FormatNumber(left));
    m_RightValueText->SetText(engine::FormatNumber(right));
}

void CheatMenuAdvanced::SetAndShowValue(float value) {
    SetCurrentCheatValue(value);
    ShowValue();
}

void CheatMenuAdvanced::ShowValue() {
    // Only the text is rounded. A value of 0.126 shows as 0.13, but the operation still receives
    // 0.126.
    m_CurrentValueField->SetText(ShortDecimal(m_CurrentCheatValue));
}

// A whole-number row passes an int, any other a float. Both arms are wrapped in CheatValue because
// a bare int and float would both become float.
void CheatMenuAdvanced::TriggerCheat(float value) {
    // As a float the largest int is one too large, so the conversion has to saturate.
    CallOperation(m_IsWholeNumbers ? CheatValue(engine::ToInt(value)) : CheatValue(value));
}

void CheatMenuSlider::Describe(engine::TypeInfo<CheatMenuSlider>& type) {
    type.Base<CheatMenuAdvanced>();
    type.Field("m_Slider", &CheatMenuSlider::m_Slider);
}

void CheatMenuSlider::SpecialInitialization(const Attribute& attribute) {
    TakeRange(attribute);
    ShowSideLabels(m_MinValue, m_MaxValue);
    m_NeedButtonToTriggerCheat = attribute.NeedButtonToTriggerCheat();
    m_Slider->SetRange(m_MinValue, m_MaxValue);
    m_Slider->SetValue(m_CurrentCheatValue);
    // Subscribed after the range and the default are set, so that neither can reach OnSliderMoved
    // and call the operation while the row is being built.
    m_Slider->onValueChanged.Subscribe(this, &CheatMenuSlider::OnSliderMoved);
    Initialization();
    // Initialization looks for the trigger button under this parent, so the parent can go only
    // afterwards.
    if (!m_NeedButtonToTriggerCheat) engine::Destroy(m_ButtonTriggerParent);
}

void CheatMenuSlider::SetIsWholeNumbers(bool isWholeNbrs) {
    CheatMenuAdvanced::SetIsWholeNumbers(isWholeNbrs);
    m_Slider->SetWholeNumbers(isWholeNbrs);
}

void CheatMenuSlider::OnInputFieldValidateInput(const std::string& input) {
    CheatMenuAdvanced::OnInputFieldValidateInput(input);
    // Moves the handle to the number that was kept, which can differ from the typed one after
    // clamping.
    m_Slider->SetValue(m_CurrentCheatValue);
}

void CheatMenuSlider::OnSliderMoved(float value) {
    SetAndShowValue(value);
    // With a trigger button, a move only changes the number; without one, it also calls the
    // operation.
    if (!m_NeedButtonToTriggerCheat) TriggerCheat(m_CurrentCheatValue);
}

void CheatMenuSelection::Describe(engine::TypeInfo<CheatMenuSelection>& type) {
    type.Base<CheatMenuAdvanced>();
    type.Field("m_LeftButton", &CheatMenuSelection::m_LeftButton);
    type.Field("m_RightButton", &CheatMenuSelection::m_RightButton);
}

void CheatMenuSelection::SpecialInitialization(const Attribute& attribute) {
    m_StepValue = attribute.StepValue();
    TakeRange(attribute);
    ShowSideLabels(-m_StepValue, m_StepValue);
    // A step that would pass a bound stops on it: with a maximum of 250 and a step of 100, 200
    // goes to 250.
    m_LeftButton->onClick.Subscribe(this, [this] { SetAndShowValue(m_CurrentCheatValue - m_StepValue); });
    m_RightButton->onClick.Subscribe(this, [this] { SetAndShowValue(m_CurrentCheatValue + m_StepValue); });
    Initialization();
}

void CheatMenuSelection::SetCurrentCheatValue(float newValue) {
    CheatMenuAdvanced::SetCurrentCheatValue(newValue);
    // Exact comparison is enough, since clamping returns the bound itself. In a range of 0 to 3,
    // reaching 3 switches the right button off and leaves the left one on.
    m_LeftButton->SetInteractable(m_CurrentCheatValue != m_MinValue);
    m_RightButton->SetInteractable(m_CurrentCheatValue != m_MaxValue);
}

}  // namespace Tarnwell::Cheats
