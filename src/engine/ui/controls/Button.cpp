/*
 * Turns pointer presses into a brief squeeze of the drawn control and gates clicks by
 * interactability. The press handlers record when the state last changed and how deep the control
 * was then. `DrawnScale` computes the rest from the real clock on request, so no per-frame update
 * is needed.
 */
#include "engine/ui/controls/Button.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

constexpr float PRESS_SECONDS = 0.05f;
constexpr float RELEASE_SECONDS = 0.12f;

}  // namespace

void Selectable::Describe(TypeInfo<Selectable>& type) {
    type.Base<UiComponent>();
    type.Field("interactable", &Selectable::m_Interactable);
    type.Field("pressedScale", &Selectable::m_PressedScale);
    type.Field("greyWhenDisabled", &Selectable::m_GreyWhenDisabled);
    type.Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    // A disabled canvas group has no say, whatever its own switch holds.
    return m_Interactable &&
           std::ranges::none_of(Object().GetComponentsInParent<CanvasGroup>(), [](const Ref<CanvasGroup>& group) {
               return group->Enabled() && !group->Interactable();
           });
}

float Selectable::DrawnScale() const {
    return Lerp(1.0f, m_PressedScale, Depression());
}

float Selectable::Depression() const {
    const float elapsed = Time::Real() - m_ChangeTime;
    // A control that was hidden under the finger never hears it lift.
    const bool isHeld = m_IsPressed && EventSystem::Instance().IsPressed(Object());
    // From 0, 0.025 s of holding gives 0.025 / 0.05 = 0.5; from 0.5, 0.06 s after release gives
    // 0.5 - 0.5 = 0.
    return Clamp01(m_DepressionAtChange + (isHeld ? elapsed / PRESS_SECONDS : -elapsed / RELEASE_SECONDS));
}

void Selectable::SetPressed(bool pressed) {
    // Must come first: `Depression` still reads the old time and flag.
    m_DepressionAtChange = pressed ? 0 : Depression();
    m_ChangeTime = Time::Real();
    m_IsPressed = pressed;
}

void Selectable::HandlePointerDown(const PointerEvent&) {
    if (IsInteractable()) SetPressed(true);
}

void Selectable::HandlePointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::Describe(TypeInfo<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick);
    type.Operation("Click", &Button::Click);
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace engine
