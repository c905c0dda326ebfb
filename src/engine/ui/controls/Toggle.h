#pragma once

#include "engine/ui/controls/Button.h"

namespace engine {

class ToggleGroup;

/// A switch that shows one object while on and another while off.
///
///     Toggle: {isOn: true, whenOn: ./On, whenOff: ./Off, group: ..}
class Toggle : public Selectable {
public:
    static void Describe(TypeInfo<Toggle>& type);

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> Group() const { return m_Group; }

    void HandlePointerClick(const PointerEvent& event) override;

    /// Only on a real change, also one made by code.
    Event<bool> onValueChanged;

protected:
    void HandleCreate() override { Show(); }

private:
    void Set(bool on, bool notify);
    void Show();

    bool m_IsOn = false;
    Ref<SceneObject> m_WhenOn;
    Ref<SceneObject> m_WhenOff;
    Ref<ToggleGroup> m_Group;
};

/// Keeps at most one of the toggles that name it on: `ToggleGroup: {allowSwitchOff: false}`.
class ToggleGroup final : public Component {
public:
    static void Describe(TypeInfo<ToggleGroup>& type);

    /// Those that are on, oldest first.
    std::vector<Ref<Toggle>> ActiveToggles() const;
    /// Whether a tap can leave none on.
    bool AllowsSwitchOff() const { return m_AllowSwitchOff; }

private:
    bool m_AllowSwitchOff = false;
};

}  // namespace engine
