#pragma once

#include <string>
#include <string_view>

#include "engine/ui/events/EventTrigger.h"

namespace engine {
class Dropdown;
class Slider;
class TextField;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace UIExtensions {

/// These tell no listener.
void SetValue(engine::Slider& slider, float value);
void SetValue(engine::Toggle& toggle, bool value);
void SetValue(engine::TextField& field, std::string value);
void SetValue(engine::Dropdown& dropdown, int value);

const std::string& StringValue(const engine::Dropdown& dropdown);
/// Selects the first option with that text, if there is one, and tells the listeners.
void SetStringValue(engine::Dropdown& dropdown, std::string_view text);

/// The listener lasts as long as the trigger.
void AddListener(engine::EventTrigger& trigger, engine::PointerEventType type, engine::EventTrigger::Listener listener);
void RemoveAllListeners(engine::EventTrigger& trigger, engine::PointerEventType type);

/// On the object and all its descendants, the inactive ones too.
void SetAllGraphicsEnabled(engine::SceneObject& o, bool enabled);
inline void EnableAllGraphics(engine::SceneObject& o) {
    SetAllGraphicsEnabled(o, true);
}
inline void DisableAllGraphics(engine::SceneObject& o) {
    SetAllGraphicsEnabled(o, false);
}

/// Throws std::out_of_range when no toggle is on.
engine::Toggle& GetActiveElement(const engine::ToggleGroup& group);
/// `index` counts the active toggles under the group. `exclusive` switches the others off.
void SetActiveElement(engine::ToggleGroup& group, int index, bool exclusive);

}  // namespace UIExtensions
