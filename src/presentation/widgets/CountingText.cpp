/*
 * Writes numbers to a label, either at once or as a count that a routine advances frame by frame.
 * CountTo starts from the current value and hands over to CountFromTo, which replaces a running
 * count. The steps go through SetValue, so Value follows the count. SliderText formats in the same
 * way but keeps no value.
 */
#include "presentation/widgets/CountingText.h"

#include <stdexcept>

#include "core/base/Debug.h"
#include "core/text/NumberExtensions.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Label.h"

namespace Tarnwell::Widgets {

void CountingText::Describe(engine::TypeInfo<CountingText>& type) {
    type.Field("m_HugeMoneyMode", &CountingText::m_HugeMoneyMode);
    type.Field("m_DecimalCount", &CountingText::m_DecimalCount);
    type.Field("m_Prefix", &CountingText::m_Prefix);
    type.Field("m_Suffix", &CountingText::m_Suffix);
    type.Operation("SetValue", &CountingText::SetValue);
}

double CountingText::Value() const {
    if (!m_CurrentValue) throw std::logic_error("[CountingText] No value set");
    return *m_CurrentValue;
}

void CountingText::SetValue(double value) {
    m_CurrentValue = value;
    SetText(value);
}

void CountingText::CountTo(double value, float duration) {
    if (!m_CurrentValue) return Debug::LogError("[CountingText] No value set. Set a value first or use CountFromTo");
    CountFromTo(*m_CurrentValue, value, duration);
}

void CountingText::CountFromTo(double baseValue, double targetValue, float duration) {
    m_CurrentRoutine.Stop();
    // Stopping the routine skips its own reset, so the old target is dropped here; left in place,
    // it would come back at the next disable.
    m_Target.reset();
    if (!Object().ActiveInHierarchy()) return SetValue(targetValue);
    m_CurrentRoutine = StartRoutine(Co_Count(baseValue, targetValue, duration));
}

engine::Routine CountingText::Co_Count(double from, double to, float duration) {
    m_Target = to;
    for (float clock = 0; clock < duration;) {
        // Linear in elapsed time: from 10 to 20 over 2 s, a clock of 0.5 gives 12.5.
        SetValue(from + (to - from) * (clock / duration));
        clock += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    m_Target.reset();
    // The loop stops short of the exact target, which is shown here. A duration of 0 or less comes
    // straight to this point.
    SetValue(to);
}

void CountingText::HandleDisable() {
    m_CurrentRoutine.Stop();
    // An interrupted count finishes at its target, so the label does not keep a number from
    // halfway.
    if (const auto target = std::exchange(m_Target, std::nullopt)) SetValue(*target);
}

void CountingText::SetText(double value) {
    // A negative decimal count is raised to 0 on this path only.
    if (!m_HugeMoneyMode) return SetText(engine::FormatUpTo(value, std::max(m_DecimalCount, 0)));
    NumberExtensions::GenerateHugeMoneySuffixes();
    SetText(NumberExtensions::ToHugeMoneyString(value, m_DecimalCount));
}

void CountingText::SetText(std::string_view text) {
    if (!m_Text) FindTextComponent();
    const std::string composed = m_Prefix + std::string(text) + m_Suffix;
    m_Text->SetText(m_StringModifier ? m_StringModifier(composed) : composed);
}

void CountingText::FindTextComponent() {
    m_Text = GetComponent<engine::Label>();
}

void SliderText::Describe(engine::TypeInfo<SliderText>& type) {
    type.Field("m_DecimalCount", &SliderText::m_DecimalCount);
    type.Operation("SetValue", &SliderText::SetValue);
}

void SliderText::HandleCreate() {
    // Checked at creation, so that SetValue can use the label without a test.
    if (!GetComponent<engine::Label>()) throw std::runtime_error("[SliderText] Missing Text Component or Label");
}

void SliderText::SetValue(float value) {
    GetComponent<engine::Label>()->SetText(engine::FormatUpTo(value, std::max(m_DecimalCount, 0)));
}

}  // namespace Tarnwell::Widgets
