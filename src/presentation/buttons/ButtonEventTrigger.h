#pragma once

#include "engine/ui/events/EventTrigger.h"

namespace Tarnwell::Widgets {

/// Turns the presses on its rectangle into plain events.
class ButtonEventTrigger : public engine::EventTrigger {
public:
    /// The listeners of `Released` stay, so that whatever went down comes up again.
    void Clear() {
        Down.Clear();
        Up.Clear();
    }

    bool Takes(engine::PointerEventType type) const override {
        return engine::IsPressEvent(type) || EventTrigger::Takes(type);
    }
    void HandlePointerEnter(const engine::PointerEvent&) override { m_On = true; }
    void HandlePointerExit(const engine::PointerEvent&) override { m_On = false; }
    void HandlePointerDown(const engine::PointerEvent&) override { Down.Raise(); }
    void HandlePointerUp(const engine::PointerEvent&) override {
        if (m_On) Up.Raise();
        Released.Raise();
    }

    engine::Event<> Down;
    engine::Event<> Up;        ///< Lifted over the rectangle.
    engine::Event<> Released;  ///< Lifted anywhere.

private:
    bool m_On = false;
};

}  // namespace Tarnwell::Widgets

namespace Brackenmill::UI::WidgetsButton {

/// The same, under the names of the older template.
class ButtonEventTrigger final : public Tarnwell::Widgets::ButtonEventTrigger {
public:
    engine::Event<>& down = Down;
    engine::Event<>& up = Up;
    engine::Event<>& released = Released;
};

}  // namespace Brackenmill::UI::WidgetsButton
