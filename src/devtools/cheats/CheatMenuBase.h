#pragma once

#include <string>

#include "devtools/cheats/MethodInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Dropdown;
class Label;
class Toggle;
}  // namespace engine

namespace Tarnwell::Cheats {

class CheatMenuCanvas;

/// A row of the cheat menu. The templates are in templates/cheats.
class CheatMenuBase : public engine::Component {
public:
    static void Describe(engine::TypeInfo<CheatMenuBase>& type);

    virtual void Initialize(CheatMenuCanvas& cheatMenu, int index, std::string name);

protected:
    void CallOperation() const;
    void CallOperation(const CheatValue& argument) const;

private:
    engine::Ref<engine::Label> m_CheatName;
    engine::Ref<CheatMenuCanvas> m_CheatMenu;
    int m_Index = 0;
};

class CheatMenuButton : public CheatMenuBase {
public:
    void Initialize(CheatMenuCanvas& cheatMenu, int index, std::string name) override;

protected:
    virtual void OnClickedButton() { CallOperation(); }

    engine::Ref<engine::Button> m_Button;  ///< The first under the row.
};

class CheatMenuDoOnce final : public CheatMenuButton {
public:
    static constexpr std::string_view BUTTON_CLICKED_NAME = "Done";

private:
    void OnClickedButton() override;
};

/// Calls its operation on a change only, so the default should be the state that the game starts in.
class CheatMenuToggle final : public CheatMenuBase {
public:
    using Attribute = ToggleCheatAttribute;

    static void Describe(engine::TypeInfo<CheatMenuToggle>& type);

    void SpecialInitialization(const Attribute& attribute);

private:
    engine::Ref<engine::Toggle> m_Toggle;
};

class CheatMenuDropdown final : public CheatMenuBase {
public:
    using Attribute = DropdownCheatAttribute;

    /// Assets with this in their name belong to a demonstration, and are not listed.
    static constexpr std::string_view ASSET_TYPE_REMOVE_NAME = "DEMO_";

    static void Describe(engine::TypeInfo<CheatMenuDropdown>& type);

    void SpecialInitialization(const Attribute& attribute);

private:
    void RemoveDemoAssetType();
    void TriggerCheat(int newValue);

    engine::Ref<engine::Dropdown> m_DropDown;
    engine::Ref<engine::SceneObject> m_ButtonTriggerParent;
    Attribute::Assets m_ObjectList;
    std::type_index m_ObjectType = typeid(engine::Asset);
    engine::Ref<engine::Button> m_ButtonTrigger;
};

}  // namespace Tarnwell::Cheats
