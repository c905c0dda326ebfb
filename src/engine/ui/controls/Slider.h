#pragma once

#include "engine/ui/controls/Button.h"

namespace engine {

/// A value picked along a horizontal track. `fill` and `handle` are anchored within their parents by the value.
///
///     Slider: {min: 0, max: 10, value: 3, wholeNumbers: true, fill: //Fill, handle: //Handle}
class Slider : public Selectable {
public:
    static void Describe(TypeInfo<Slider>& type);

    Slider() { m_PressedScale = 1; }

    float GetValue() const { return m_Value; }
    /// Held in the range, and rounded for whole numbers.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const { return InverseLerp(m_Min, m_Max, m_Value); }

    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    bool Takes(PointerEventType type) const override { return IsPressEvent(type) || IsDragEvent(type); }
    void HandlePointerDown(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;

    /// Only on a real change, also one made by code.
    Event<float> onValueChanged;

protected:
    void HandleCreate() override { Set(m_Value, false); }

private:
    void Set(float value, bool notify);

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;
};

}  // namespace engine
