/*
 * Shorthands for UI controls, event triggers and toggle groups. The SetValue overloads change a
 * control silently, for showing a state the program already knows, while SetStringValue and
 * SetActiveElement use the ordinary setters.
 */
#include "core/extensions/UIExtensions.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"

namespace UIExtensions {

void SetValue(engine::Slider& slider, float value) {
    slider.SetValueWithoutNotify(value);
}

void SetValue(engine::Toggle& toggle, bool value) {
    toggle.SetIsOnWithoutNotify(value);
}

void SetValue(engine::TextField& field, std::string value) {
    field.SetTextWithoutNotify(std::move(value));
}

void SetValue(engine::Dropdown& dropdown, int value) {
    dropdown.SetValueWithoutNotify(value);
}

// Throws std::out_of_range when the selected index has no option.
const std::string& StringValue(const engine::Dropdown& dropdown) {
    return dropdown.Options().at(dropdown.GetValue());
}

void SetStringValue(engine::Dropdown& dropdown, std::string_view text) {
    const std::vector<std::string>& options = dropdown.Options();
    const auto found = std::find(options.begin(), options.end(), text);
    // An unknown text leaves the selection as it was.
    if (found != options.end()) dropdown.SetValue(static_cast<int>(found - options.begin()));
}

void AddListener(engine::EventTrigger& trigger, engine::PointerEventType type,
                 engine::EventTrigger::Listener listener) {
    // The trigger is passed as the listener's owner too, which ties their lifetimes.
    trigger.AddListener(type, &trigger, std::move(listener));
}

void RemoveAllListeners(engine::EventTrigger& trigger, engine::PointerEventType type) {
    trigger.RemoveListeners(type);
}

void SetAllGraphicsEnabled(engine::SceneObject& o, bool enabled) {
    for (const auto& graphic : o.GetComponentsInChildren<engine::Graphic>(engine::Search::IncludeInactive)) {
        graphic->SetEnabled(enabled);
    }
}

engine::Toggle& GetActiveElement(const engine::ToggleGroup& group) {
    return *group.ActiveToggles().at(0);
}

// With index 1 of three toggles, the second is switched on, and the others off only if
// `exclusive`. An index that matches none switches nothing on, but `exclusive` still switches
// every toggle found off.
void SetActiveElement(engine::ToggleGroup& group, int index, bool exclusive) {
    for (int position = 0; const auto& toggle : group.Object().GetComponentsInChildren<engine::Toggle>()) {
        const bool isChosen = position++ == index;
        if (isChosen || exclusive) toggle->SetIsOn(isChosen);
    }
}

}  // namespace UIExtensions
