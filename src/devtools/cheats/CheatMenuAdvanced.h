/*
 * Declares the rows that hold a number. A common base keeps the value with its bounds and drives
 * the text field, and two final classes add a slider or a pair of step buttons. The menu sets a
 * row up with Initialize and then SpecialInitialization, which passes the attribute's range to the
 * base. The virtual methods let a row's own controls follow the number whenever the base changes
 * it.
 */
#pragma once

#include "devtools/cheats/CheatMenuBase.h"

namespace engine {
class Slider;
class TextField;
}  // namespace engine

namespace Tarnwell::Cheats {

/// A row that holds a number, which can also be typed. Return and the trigger button both call the operation.
class CheatMenuAdvanced : public CheatMenuBase {
public:
    static void Describe(engine::TypeInfo<CheatMenuAdvanced>& type);

protected:
    // Comes after TakeRange, because it ends by showing the value.
    virtual void Initialization();
    // TakeRange calls this before it stores the bounds, so an override cannot rely on them yet.
    virtual void SetIsWholeNumbers(bool isWholeNbrs);
    virtual void OnInputFieldValidateInput(const std::string& input);
    /// Held within the bounds.
    virtual void SetCurrentCheatValue(float newValue);

    void TakeRange(const CheatAttributeAdvancedBase& attribute);
    void ShowSideLabels(float left, float right);
    void SetAndShowValue(float value);
    void TriggerCheat(float value);

    engine::Ref<engine::SceneObject> m_ButtonTriggerParent;
    bool m_NeedButtonToTriggerCheat = false;
    // Written through SetCurrentCheatValue, which keeps it within the bounds.
    float m_CurrentCheatValue = 0;
    // Both bounds are inclusive.
    float m_MinValue = 0;
    float m_MaxValue = 0;

private:
    void OnClickedButton() { TriggerCheat(m_CurrentCheatValue); }
    void ShowValue();

    engine::Ref<engine::Label> m_LeftValueText;
    engine::Ref<engine::Label> m_RightValueText;
    engine::Ref<engine::TextField> m_CurrentValueField;
    engine::Ref<engine::Button> m_ButtonTrigger;
    bool m_IsWholeNumbers = false;
};

// Calls the operation on each move, unless its attribute asks for the trigger button.
class CheatMenuSlider final : public CheatMenuAdvanced {
public:
    using Attribute = SliderCheatAttribute;

    static void Describe(engine::TypeInfo<CheatMenuSlider>& type);

    void SpecialInitialization(const Attribute& attribute);

private:
    void SetIsWholeNumbers(bool isWholeNbrs) override;
    void OnInputFieldValidateInput(const std::string& input) override;
    void OnSliderMoved(float value);

    engine::Ref<engine::Slider> m_Slider;
};

/// Stepping only changes the number.
class CheatMenuSelection final : public CheatMenuAdvanced {
public:
    using Attribute = SelectionCheatAttribute;

    static void Describe(engine::TypeInfo<CheatMenuSelection>& type);

    void SpecialInitialization(const Attribute& attribute);

private:
    // Runs as early as TakeRange, so both step buttons must already be set by the template.
    void SetCurrentCheatValue(float newValue) override;

    engine::Ref<engine::Button> m_LeftButton;
    engine::Ref<engine::Button> m_RightButton;
    float m_StepValue = 0;
};

}  // namespace Tarnwell::Cheats
