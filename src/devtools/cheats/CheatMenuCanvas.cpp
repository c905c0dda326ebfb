/*
 * Builds the cheat panel, slides it in and out, and carries each row's trigger to its method.
 * Start fetches the declared methods, and AddCheats sorts them and makes a row for each from the
 * template that its attribute selects. Rows know their method only by its index in m_Methods,
 * which OnTriggerCheat looks up. While the panel is open it takes the clicks and the open button
 * does not; the end of the closing slide reverses this.
 */
#include "devtools/cheats/CheatMenuCanvas.h"

#include <algorithm>

#include "core/base/Debug.h"
#include "devtools/cheats/CheatMenuAdvanced.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "presentation/tweening/DOTweenExtensions.h"
#include "services/toolkit/BuildSettings.h"

namespace Tarnwell::Cheats {

namespace DOTweenExtensions = DOTweenHelpers::DOTweenExtensions;
using DOTweenHelpers::DOTweenScreenDirection;

void CheatMenuCanvas::Describe(engine::TypeInfo<CheatMenuCanvas>& type) {
    type.Field("m_MenuContainer", &CheatMenuCanvas::m_MenuContainer);
    type.Field("m_OpenButtonContainer", &CheatMenuCanvas::m_OpenButtonContainer);
    type.Field("m_MethodsButtonsContainer", &CheatMenuCanvas::m_MethodsButtonsContainer);
    type.Field("m_OpenButton", &CheatMenuCanvas::m_OpenButton);
    type.Field("m_CloseButton", &CheatMenuCanvas::m_CloseButton);
    type.Field("m_CheatMenuButton", &CheatMenuCanvas::m_CheatMenuButton);
    type.Field("m_CheatMenuDoOnce", &CheatMenuCanvas::m_CheatMenuDoOnce);
    type.Field("m_CheatMenuToggle", &CheatMenuCanvas::m_CheatMenuToggle);
    type.Field("m_CheatMenuDropdown", &CheatMenuCanvas::m_CheatMenuDropdown);
    type.Field("m_CheatMenuSlider", &CheatMenuCanvas::m_CheatMenuSlider);
    type.Field("m_CheatMenuSelection", &CheatMenuCanvas::m_CheatMenuSelection);
    type.Field("m_UseCheatMenuInEditor", &CheatMenuCanvas::m_UseCheatMenuInEditor);
    type.Field("m_CanvasAlignment", &CheatMenuCanvas::m_CanvasAlignment);
}

std::string CheatMenuCanvas::GetMethodName(const CheatAttributeBase& attr, const MethodCall& method) {
    // Falls back to the method's own name when the attribute gives none.
    return attr.DisplayName().empty() ? method.Method.Name() : attr.DisplayName();
}

std::string CheatMenuCanvas::GetMethodName(const MethodCall& method) {
    // The method must carry at least one attribute, since the first is dereferenced unchecked.
    return GetMethodName(*method.Method.FirstAttribute(), method);
}

void CheatMenuCanvas::HandleCreate() {
    if (MobileToolkit::BuildSystem::IsPlaytest() || !Debug::isDebugBuild()) {
        SetEnabled(false);  // The object lasts to the end of the frame, which would be long enough to start.
        engine::Destroy(Object());
    }
}

void CheatMenuCanvas::Start() {
    m_MenuCanvasGroup = m_MenuContainer->GetComponent<engine::CanvasGroup>();
    m_OpenButtonCanvasGroup = m_OpenButtonContainer->GetComponent<engine::CanvasGroup>();
    // A transparent panel would still catch clicks meant for what lies behind it.
    m_MenuCanvasGroup->SetBlocksRaycasts(false);
    m_MenuCanvasGroup->SetAlpha(0);
    m_OpenButtonCanvasGroup->SetAlpha(0);

    // Follows the changes of alpha, so that enabling the canvas does not flash the panel.
    GetComponent<engine::Canvas>()->SetEnabled(true);
    m_OpenButton->onClick.Subscribe(this, &CheatMenuCanvas::OnOpenMenu);
    m_CloseButton->onClick.Subscribe(this, &CheatMenuCanvas::OnCloseMenu);
    AddCheats(Methods::GetMethods(false));
}

void CheatMenuCanvas::Update() {
    // Testing m_IsOpen first leaves Escape alone while the menu is closed.
    if (m_IsOpen && engine::Input::TakeKeyDown(engine::Key::Escape)) OnCloseMenu();
}

void CheatMenuCanvas::AddCheats(std::vector<MethodCall> methods) {
    if (methods.empty()) return;
    // Lower case keeps "apple" ahead of "Zoom", which a plain comparison would reverse. Being
    // stable, the sort leaves methods with equal names in the order in which they came.
    std::ranges::stable_sort(methods, {},
                             [](const MethodCall& call) { return engine::utf8::ToLower(GetMethodName(call)); });
    m_Methods = std::move(methods);
    // The list must be sorted and stored by now, because each row keeps its index for good.
    for (int index = 0; index < std::ssize(m_Methods); ++index) AddRow(index);
}

void CheatMenuCanvas::AddRow(int index) {
    const auto attribute = m_Methods[index].Method.FirstAttribute();
    // The type of the template decides the setup. Rows that declare an Attribute also get
    // SpecialInitialization, after Initialize has given them their menu and index; the two button
    // rows declare none and are finished there.
    const auto add = [&]<class Row>(const engine::Ref<Row>& rowTemplate) {
        Row& row = engine::Instantiate(*rowTemplate, {.parent = m_MethodsButtonsContainer->Object()});
        InitializeCheatMenu(index, *attribute, m_Methods, row);
        if constexpr (requires { typename Row::Attribute; }) {
            // Throws std::bad_cast if the attribute's class does not fit the row that its
            // CheatType selected.
            row.SpecialInitialization(dynamic_cast<const typename Row::Attribute&>(*attribute));
        }
    };
    switch (attribute->CheatType()) {
        case CheatType::Button:
            return add(m_CheatMenuButton);
        case CheatType::DoOnce:
            return add(m_CheatMenuDoOnce);
        case CheatType::Toggle:
            return add(m_CheatMenuToggle);
        case CheatType::Dropdown:
            return add(m_CheatMenuDropdown);
        case CheatType::Slider:
            return add(m_CheatMenuSlider);
        case CheatType::Selection:
            return add(m_CheatMenuSelection);
    }
}

void CheatMenuCanvas::InitializeCheatMenu(int index, const CheatAttributeBase& attr,
                                          std::span<const MethodCall> methods, CheatMenuBase& cheatMenu) {
    cheatMenu.Initialize(*this, index, GetMethodName(attr, methods[index]));
}

void CheatMenuCanvas::OnTriggerCheat(int index, std::span<const CheatValue> parameterValues) const {
    m_Methods.at(index).Method.Invoke(parameterValues);
}

void CheatMenuCanvas::OnOpenMenu() {
    // Reads and clears the flag in one step, so further clicks do nothing until OnMenuStopMoving
    // sets it again.
    if (std::exchange(m_CanShow, false)) Show(true, false);
}

void CheatMenuCanvas::Show(bool show, bool instant) {
    const float duration = instant ? 0 : TIME_TO_SHOW_HIDE_MENU;
    // A slide still under way would go on moving the container against the new one, as when the
    // menu is closed while opening.
    engine::tween::Kill(m_MenuContainer->Object());
    if (show) {
        m_MenuCanvasGroup->SetAlpha(1);
        m_MenuCanvasGroup->SetBlocksRaycasts(true);
        m_OpenButtonCanvasGroup->SetBlocksRaycasts(false);
        DOTweenExtensions::DOMoveInScreen(*m_MenuContainer, DOTweenScreenDirection::Up, duration);
    } else {
        engine::EventSystem::Instance().SetSelected(nullptr);  // Ends typing in a row, and folds its list up.
        // This takes the place of the slide's own ending, which would deactivate the container.
        DOTweenExtensions::DOMoveOutOfScreen(*m_MenuContainer, DOTweenScreenDirection::Up, duration)
            .WhenCompleted([this] { OnMenuStopMoving(); });
    }
    // Set at once and not when the slide ends, so Escape during the closing slide does not start
    // another.
    m_IsOpen = show;
}

void CheatMenuCanvas::OnMenuStopMoving() {
    m_MenuCanvasGroup->SetAlpha(0);
    m_MenuCanvasGroup->SetBlocksRaycasts(false);
    m_OpenButtonCanvasGroup->SetBlocksRaycasts(true);
    m_CanShow = true;
    // Puts the container back in its place after the slide has taken it off the screen. Its alpha
    // is already 0, so the jump is not seen.
    m_MenuContainer->SetOffsets({}, {});
}

}  // namespace Tarnwell::Cheats
