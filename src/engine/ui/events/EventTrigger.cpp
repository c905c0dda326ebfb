/*
 * Keeps two sets of reactions for each event type, actions read from content and listeners added
 * in code. `Takes` claims an event for the object by asking whether either set has something for
 * it, and `Raise` then runs the action before the listeners.
 */
#include "engine/ui/events/EventTrigger.h"

namespace engine {

void EventTrigger::Describe(TypeInfo<EventTrigger>& type) {
    type.Base<UiComponent>();
    type.Field("on", &EventTrigger::m_Authored);
}

EventTrigger::Authored EventTrigger::Authored::FromContent(const Value& value) {
    Authored authored;
    for (const Value& entry : value.Entries()) {
        const auto type = ParseEnum<PointerEventType>(entry.Key());
        if (!type) entry.Fail("expected a pointer event such as Down, Up, Click or Drag");
        entry.ReadInto(authored.actions[*type]);
    }
    return authored;
}

void EventTrigger::Authored::Remap(const Remapper& remapper) {
    for (auto& [type, action] : actions) action.Remap(remapper);
}

void EventTrigger::AddListener(PointerEventType type, Ref<const Trackable> owner, Listener listener) {
    m_Listeners[type].Subscribe(owner, std::move(listener));
}

void EventTrigger::RemoveListeners(PointerEventType type) {
    m_Authored.actions.erase(type);
    m_Listeners[type].Clear();
}

bool EventTrigger::IsHeard(PointerEventType type) const {
    const auto listeners = m_Listeners.find(type);
    // A cleared type keeps its entry in the map, so finding one is not enough.
    return m_Authored.actions.contains(type) || (listeners != m_Listeners.end() && listeners->second.HasSubscribers());
}

bool EventTrigger::Takes(PointerEventType type) const {
    using enum PointerEventType;
    // Drag events are claimed together. `EventSystem` picks what to drag by asking for `Drag`
    // alone, so a trigger that hears only `EndDrag` would otherwise be passed over.
    if (IsDragEvent(type)) return IsHeard(InitializeDrag) || IsHeard(BeginDrag) || IsHeard(Drag) || IsHeard(EndDrag);
    return IsPressEvent(type) || IsHeard(type);
}

void EventTrigger::Raise(PointerEventType type, const PointerEvent& event) {
    // A copy, as a call may remove the listeners.
    if (m_Authored.actions.contains(type)) Action(m_Authored.actions.at(type)).Raise();
    m_Listeners[type].RaiseGuarded("an event trigger", event);
}

}  // namespace engine
