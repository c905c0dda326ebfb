#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/base/Singletons.h"
#include "devtools/cheats/Methods.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Tarnwell::Cheats {

class CheatMenuBase;
class CheatMenuButton;
class CheatMenuDoOnce;
class CheatMenuDropdown;
class CheatMenuSelection;
class CheatMenuSlider;
class CheatMenuToggle;

/// The developers' panel, with a row for each cheat, behind an invisible button: templates/cheats/cheat_menu.
/// Outside a development build, and in a playtest build, it destroys its object.
class CheatMenuCanvas final : public Core::Singletons::SceneSingleton<CheatMenuCanvas> {
public:
    static constexpr std::string_view DEFINE_SYMBOL = "CHEATS_ENABLED";  ///< For build tools.
    static constexpr float TIME_TO_SHOW_HIDE_MENU = 0.125f;              ///< Seconds.

    enum class CanvasAlignment {
        Custom,
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    struct ButtonPositions {
        engine::Vec2 m_Pivot;
        engine::Vec2 m_Anchors;
    };

    static void Describe(engine::TypeInfo<CheatMenuCanvas>& type);

    static std::string GetMethodName(const CheatAttributeBase& attr, const MethodCall& method);
    static std::string GetMethodName(const MethodCall& method);

    /// Builds their rows, in alphabetical order.
    void AddCheats(std::vector<MethodCall> methods);
    /// Throws InvocationError.
    void OnTriggerCheat(int index, std::span<const CheatValue> parameterValues = {}) const;

    void Show(bool show, bool instant);
    void OnOpenMenu();
    void OnCloseMenu() { Show(false, false); }

    // For tools that place the open button. The menu itself leaves it where it was authored.

    engine::Ref<engine::RectTransform> OpenButtonContainer() const { return m_OpenButtonContainer; }
    CanvasAlignment GetCurrentCanvasAlignment() const { return m_CanvasAlignment; }
    /// From UpperLeft to LowerRight.
    const std::array<ButtonPositions, 9>& GetButtonPositions() const { return m_ButtonPositions; }

private:
    void HandleCreate() override;
    void Start() override;
    void Update() override;

    void AddRow(int index);
    void InitializeCheatMenu(int index, const CheatAttributeBase& attr, std::span<const MethodCall> methods,
                             CheatMenuBase& cheatMenu);
    void OnMenuStopMoving();

    engine::Ref<engine::RectTransform> m_MenuContainer;  ///< Must stretch over its parent: closing zeroes its offsets.
    engine::Ref<engine::RectTransform> m_OpenButtonContainer;
    engine::Ref<engine::RectTransform> m_MethodsButtonsContainer;
    engine::Ref<engine::Button> m_OpenButton;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<CheatMenuButton> m_CheatMenuButton;
    engine::Ref<CheatMenuDoOnce> m_CheatMenuDoOnce;
    engine::Ref<CheatMenuToggle> m_CheatMenuToggle;
    engine::Ref<CheatMenuDropdown> m_CheatMenuDropdown;
    engine::Ref<CheatMenuSlider> m_CheatMenuSlider;
    engine::Ref<CheatMenuSelection> m_CheatMenuSelection;
    bool m_UseCheatMenuInEditor = true;  ///< For editing tools.
    CanvasAlignment m_CanvasAlignment = CanvasAlignment::UpperLeft;

    std::vector<MethodCall> m_Methods;  ///< In the order of the rows.
    engine::Ref<engine::CanvasGroup> m_MenuCanvasGroup;
    engine::Ref<engine::CanvasGroup> m_OpenButtonCanvasGroup;
    bool m_CanShow = true;  ///< False from opening until the closing slide has ended.
    bool m_IsOpen = false;
    // clang-format off
    std::array<ButtonPositions, 9> m_ButtonPositions{{
        {{0, 1},    {0, 1}},    {{0.5f, 1},    {0.5f, 1}},    {{1, 1},    {1, 1}},
        {{0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}},
        {{0, 0},    {0, 0}},    {{0.5f, 0},    {0.5f, 0}},    {{1, 0},    {1, 0}},
    }};
    // clang-format on
};

ENGINE_ENUM(CheatMenuCanvas::CanvasAlignment, Custom, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
            MiddleRight, LowerLeft, LowerCenter, LowerRight)

}  // namespace Tarnwell::Cheats
