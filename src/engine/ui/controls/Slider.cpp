/*
 * Maps a pointer's place along a track to a value, and the value back to anchors. Changes by drag,
 * code or new limits all pass through `Set`, which constrains the value, places the fill and
 * handle, and then notifies.
 */
#include "engine/ui/controls/Slider.h"

namespace engine {

void Slider::Describe(TypeInfo<Slider>& type) {
    type.Base<Selectable>();
    type.Field("min", &Slider::m_Min);
    type.Field("max", &Slider::m_Max);
    type.Field("value", &Slider::m_Value);
    type.Field("wholeNumbers", &Slider::m_WholeNumbers);
    type.Field("fill", &Slider::m_Fill);
    type.Field("handle", &Slider::m_Handle);
    type.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    // Applies the new limits to the old value: 8 in a range cut to 0..5 becomes 5 and notifies.
    SetValue(m_Value);
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    SetValue(m_Value);
}

void Slider::HandlePointerDown(const PointerEvent& event) {
    Selectable::HandlePointerDown(event);
    // A press picks a value at once, without waiting for a drag.
    HandleDrag(event);
}

void Slider::HandleDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Ref<RectTransform> moving = m_Handle ? m_Handle : m_Fill;
    // Anchors are fractions of the parent, so the pointer is measured in that same rectangle. On a
    // track from -100 to 100, x = 50 is 0.75, or 7.5 in a range of 0..10.
    const RectTransform& track = moving ? *moving->Object().Parent()->GetComponentInParent<RectTransform>() : GetRect();
    const float x = track.Object().InverseTransformPoint({event.position, 0}).x;
    SetValue(Lerp(m_Min, m_Max, InverseLerp(track.LocalRect().min.x, track.LocalRect().Max().x, x)));
}

void Slider::Set(float value, bool notify) {
    value = Clamp(value, m_Min, m_Max);
    // In the default rounding mode halves go to the even number: 7.5 gives 8, 2.5 gives 2.
    if (m_WholeNumbers) value = std::nearbyint(value);
    const bool changed = value != m_Value;
    m_Value = value;

    // Reads `m_Value`, so it must follow the assignment.
    const float at = NormalizedValue();
    if (m_Fill) m_Fill->SetAnchorMax({at, m_Fill->AnchorMax().y});
    if (m_Handle) m_Handle->SetAnchors({at, m_Handle->AnchorMin().y}, {at, m_Handle->AnchorMax().y});
    if (changed && notify) onValueChanged.Raise(value);
}

}  // namespace engine
