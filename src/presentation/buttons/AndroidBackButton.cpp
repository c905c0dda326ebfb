/*
 * Polls for the Escape key each frame and raises the click event of the button on the same object,
 * using the button, group and canvases looked up once at creation.
 */
#include "presentation/buttons/AndroidBackButton.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"

namespace Tarnwell::Widgets {

void AndroidBackButton::HandleCreate() {
    m_ButtonToClick = GetComponent<engine::Button>();
    if (!m_ButtonToClick) throw std::runtime_error("[AndroidBackButton] No button on object " + Object().Name());
    m_CanvasGroup = Object().GetComponentInParent<engine::CanvasGroup>();
    m_Canvases = Object().GetComponentsInParent<engine::Canvas>();
}

void AndroidBackButton::Update() {
    if (!engine::Input::KeyDown(engine::Key::Escape) || !m_ButtonToClick->Interactable()) return;
    if ((!m_CanvasGroup || m_CanvasGroup->Interactable()) && CanvasIsActive()) Action();
}

bool AndroidBackButton::CanvasIsActive() const {
    // With no canvas around the button the list is empty and the answer is true; an empty
    // reference in it counts as off.
    return std::ranges::all_of(m_Canvases, [](const auto& canvas) { return canvas && canvas->IsActiveAndEnabled(); });
}

void AndroidBackButton::Action() {
    m_ButtonToClick->onClick.Raise();
}

}  // namespace Tarnwell::Widgets
