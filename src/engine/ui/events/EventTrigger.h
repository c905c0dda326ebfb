#pragma once

#include <functional>

#include "engine/content/Action.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"

namespace engine {

/// Relays pointer events to listeners, or to a subclass that overrides the handlers. It takes every press, and the
/// other events only while something listens for them, so that it does not stop a list from scrolling.
///
///     EventTrigger: {on: {Down: [InterfaceManager.StartGame], EndDrag: [{target: ., call: Stick.Release}]}}
class EventTrigger : public UiComponent, public PointerHandler {
public:
    using Listener = std::function<void(const PointerEvent&)>;

    static void Describe(TypeInfo<EventTrigger>& type);

    /// The listener ends with its owner.
    void AddListener(PointerEventType type, Ref<const Trackable> owner, Listener listener);
    /// The authored calls go too.
    void RemoveListeners(PointerEventType type);

    bool Takes(PointerEventType type) const override;
    void HandlePointerEnter(const PointerEvent& event) override { Raise(PointerEventType::Enter, event); }
    void HandlePointerExit(const PointerEvent& event) override { Raise(PointerEventType::Exit, event); }
    void HandlePointerDown(const PointerEvent& event) override { Raise(PointerEventType::Down, event); }
    void HandlePointerUp(const PointerEvent& event) override { Raise(PointerEventType::Up, event); }
    void HandlePointerClick(const PointerEvent& event) override { Raise(PointerEventType::Click, event); }
    void HandleInitializeDrag(const PointerEvent& event) override { Raise(PointerEventType::InitializeDrag, event); }
    void HandleBeginDrag(const PointerEvent& event) override { Raise(PointerEventType::BeginDrag, event); }
    void HandleDrag(const PointerEvent& event) override { Raise(PointerEventType::Drag, event); }
    void HandleEndDrag(const PointerEvent& event) override { Raise(PointerEventType::EndDrag, event); }
    void HandleScroll(const PointerEvent& event) override { Raise(PointerEventType::Scroll, event); }
    void HandleMove(const PointerEvent& event) override { Raise(PointerEventType::Move, event); }

private:
    struct Authored {
        std::map<PointerEventType, Action> actions;

        static Authored FromContent(const Value& value);
        void Remap(const Remapper& remapper);
    };

    bool IsHeard(PointerEventType type) const;
    void Raise(PointerEventType type, const PointerEvent& event);

    Authored m_Authored;
    std::map<PointerEventType, Event<const PointerEvent&>> m_Listeners;
};

}  // namespace engine
