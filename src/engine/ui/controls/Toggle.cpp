/*
 * Keeps a switch, the objects that show its state and its group in step. A group stores no
 * members: it searches for the toggles that name it. A toggle going on switches the others off
 * through their own `Set`, so they redraw and notify too.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine {

void Toggle::Describe(TypeInfo<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("isOn", &Toggle::m_IsOn);
    type.Field("whenOn", &Toggle::m_WhenOn);
    type.Field("whenOff", &Toggle::m_WhenOff);
    type.Field("group", &Toggle::m_Group);
    type.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::HandlePointerClick(const PointerEvent&) {
    // Binds taps alone; code can still leave a group with none on.
    const bool mustStayOn = m_IsOn && m_Group && !m_Group->AllowsSwitchOff();
    if (IsInteractable() && !mustStayOn) SetIsOn(!m_IsOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) return;
    // Collected before `m_IsOn` changes, or this toggle would find itself and go off again.
    const auto others = on && m_Group ? m_Group->ActiveToggles() : std::vector<Ref<Toggle>>();
    m_IsOn = on;
    for (const Ref<Toggle>& other : others) {
        // Switching off collects no others, so this goes one level deep. If B replaces A, A
        // reports false before B reports true.
        if (other) other->Set(false, notify);
    }
    Show();
    if (notify) onValueChanged.Raise(on);
}

void Toggle::Show() {
    if (m_WhenOn) m_WhenOn->SetActive(m_IsOn);
    if (m_WhenOff) m_WhenOff->SetActive(!m_IsOn);
}

void ToggleGroup::Describe(TypeInfo<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::m_AllowSwitchOff);
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    // Hidden toggles count too, or one could reappear as a second that is on.
    auto toggles = FindComponents<Toggle>(Search::IncludeInactive);
    std::erase_if(toggles,
                  [this](const Ref<Toggle>& toggle) { return toggle->Group().Get() != this || !toggle->IsOn(); });
    return toggles;
}

}  // namespace engine
