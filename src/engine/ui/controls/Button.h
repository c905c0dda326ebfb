#pragma once

#include "engine/content/Action.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"

namespace engine {

/// A control. It gives while pressed and turns grey while not `interactable`; both only change how it and its children
/// are drawn, never their pose or colour. It uses no life-cycle hook, so a subclass is free to.
class Selectable : public UiComponent, public PointerHandler {
public:
    static void Describe(TypeInfo<Selectable>& type);

    /// The control's own switch.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// Whether that and the switches of the canvas groups around it are all on.
    bool IsInteractable() const;

    bool LooksDisabled() const { return !m_Interactable && m_GreyWhenDisabled; }
    /// The factor by which it is drawn smaller just now.
    float DrawnScale() const;
    /// The factor by which it is drawn smaller while held down.
    float PressedScale() const { return m_PressedScale; }

    bool Takes(PointerEventType type) const override { return IsPressEvent(type); }
    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;

protected:
    float m_PressedScale = 0.93f;

private:
    float Depression() const;
    void SetPressed(bool pressed);

    bool m_Interactable = true;
    bool m_GreyWhenDisabled = true;
    bool m_IsPressed = false;
    float m_DepressionAtChange = 0;
    float m_ChangeTime = -INFINITE;  ///< Real seconds.
};

///     Button: {onClick: [InterfaceManager.OpenShop], interactable: true, pressedScale: 0.93, greyWhenDisabled: true}
class Button : public Selectable {
public:
    static void Describe(TypeInfo<Button>& type);

    /// Raises `onClick`, if the button is active and interactable.
    void Click();
    void HandlePointerClick(const PointerEvent&) override { Click(); }

    Action onClick;
};

}  // namespace engine
