#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Tarnwell::Widgets {

/// Shows a number on the label of its object, and counts from one value to another.
///
///     CountingText: {m_Prefix: "+", m_DecimalCount: 1}
class CountingText final : public engine::Component {
public:
    using TextModifier = std::function<std::string(const std::string&)>;

    static void Describe(engine::TypeInfo<CountingText>& type);

    /// The value last shown by `SetValue` or a count. Throws before there is one.
    double Value() const;
    /// A running count goes on.
    void SetValue(double value);

    /// Both take seconds of game time. Hidden, the text goes straight to the target.
    void CountTo(double value, float duration);
    void CountFromTo(double baseValue, double targetValue, float duration);

    /// These change what is shown, but not the value.
    void SetText(double value);
    void SetText(std::string_view text);
    /// It sees the text with its prefix and suffix, from the next text on.
    void SetStringModifier(TextModifier modifier) { m_StringModifier = std::move(modifier); }

    void FindTextComponent();

    bool m_HugeMoneyMode = false;  ///< Writes large numbers with a suffix.
    int m_DecimalCount = 0;        ///< At most; trailing zeros are dropped.
    std::string m_Prefix;
    std::string m_Suffix;

private:
    void HandleDisable() override;
    engine::Routine Co_Count(double from, double to, float duration);

    engine::Ref<engine::Label> m_Text;
    std::optional<double> m_CurrentValue;
    std::optional<double> m_Target;  ///< While counting.
    TextModifier m_StringModifier;
    engine::RoutineHandle m_CurrentRoutine;
};

/// Shows a number on the label of its object: bind `SetValue` to a slider.
class SliderText final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SliderText>& type);

    void SetValue(float value);

    int m_DecimalCount = 1;  ///< At most.

private:
    void HandleCreate() override;
};

}  // namespace Tarnwell::Widgets
