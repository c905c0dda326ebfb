/*
 * Implements what all rows share, and the rows for a plain button, a one-time button, a toggle and
 * a dropdown. A row keeps the menu and its own index, and CallOperation hands that index back to
 * the menu with one argument or none. Initialize must therefore run before a control can trigger
 * anything.
 */
#include "devtools/cheats/CheatMenuBase.h"

#include "devtools/cheats/CheatMenuCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"

namespace Tarnwell::Cheats {

void CheatMenuBase::Describe(engine::TypeInfo<CheatMenuBase>& type) {
    type.Field("m_CheatName", &CheatMenuBase::m_CheatName);
}

void CheatMenuBase::Initialize(CheatMenuCanvas& cheatMenu, int index, std::string name) {
    m_CheatMenu = cheatMenu;
    m_Index = index;
    Object().SetName(name);
    // The last use of the name, so it can be moved; the object's name above needs it intact.
    m_CheatName->SetText(std::move(name));
}

void CheatMenuBase::CallOperation() const {
    m_CheatMenu->OnTriggerCheat(m_Index);
}

void CheatMenuBase::CallOperation(const CheatValue& argument) const {
    // Views the argument as a span of one element without copying it, so the span is good only
    // during this call.
    m_CheatMenu->OnTriggerCheat(m_Index, {&argument, 1});
}

void CheatMenuButton::Initialize(CheatMenuCanvas& cheatMenu, int index, std::string name) {
    CheatMenuBase::Initialize(cheatMenu, index, std::move(name));
    m_Button = Object().GetComponentInChildren<engine::Button>();
    // The call through this pointer is virtual, so a row of CheatMenuDoOnce runs its own override.
    m_Button->onClick.Subscribe(this, &CheatMenuButton::OnClickedButton);
}

void CheatMenuDoOnce::OnClickedButton() {
    // The operation goes first: if it throws, the lines below are skipped and the button can be
    // clicked again.
    CheatMenuButton::OnClickedButton();
    m_Button->SetInteractable(false);
    m_Button->Object().GetComponentInChildren<engine::Label>()->SetText(std::string(BUTTON_CLICKED_NAME));
}

void CheatMenuToggle::Describe(engine::TypeInfo<CheatMenuToggle>& type) {
    type.Base<CheatMenuBase>();
    type.Field("m_Toggle", &CheatMenuToggle::m_Toggle);
}

void CheatMenuToggle::SpecialInitialization(const Attribute& attribute) {
    // Shows the default without calling the operation.
    m_Toggle->SetIsOnWithoutNotify(attribute.DefaultValue());
    m_Toggle->onValueChanged.Subscribe(this, [this](bool isOn) { CallOperation(isOn); });
}

void CheatMenuDropdown::Describe(engine::TypeInfo<CheatMenuDropdown>& type) {
    type.Base<CheatMenuBase>();
    type.Field("m_DropDown", &CheatMenuDropdown::m_DropDown);
    type.Field("m_ButtonTriggerParent", &CheatMenuDropdown::m_ButtonTriggerParent);
}

void CheatMenuDropdown::SpecialInitialization(const Attribute& attribute) {
    m_ObjectList = attribute.ObjectList();
    m_ObjectType = attribute.AssetType();
    // Must precede the names, because an option's position is used as the index into m_ObjectList.
    // From A, DEMO_B and C the options are A and C, and option 1 finds C.
    RemoveDemoAssetType();

    std::vector<std::string> names;
    for (const auto& asset : m_ObjectList) names.push_back(asset->Name());
    m_DropDown->SetOptions(std::move(names));
    m_DropDown->onValueChanged.Subscribe(this, &CheatMenuDropdown::TriggerCheat);

    if (attribute.AddAnotherButtonToTriggerCheat()) {
        m_ButtonTrigger = m_ButtonTriggerParent->GetComponentInChildren<engine::Button>();
        // Passes the current choice, so that an entry can be applied again without choosing
        // another.
        m_ButtonTrigger->onClick.Subscribe(this, [this] { TriggerCheat(m_DropDown->GetValue()); });
    } else {
        m_ButtonTriggerParent->SetActive(false);
    }
}

void CheatMenuDropdown::RemoveDemoAssetType() {
    std::erase_if(m_ObjectList,
                  [](const auto& asset) { return asset->Name().find(ASSET_TYPE_REMOVE_NAME) != std::string::npos; });
}

void CheatMenuDropdown::TriggerCheat(int newValue) {
    // The trigger button can be pressed even when no asset is left to choose.
    if (m_ObjectList.empty()) return;
    const engine::Asset& asset = *m_ObjectList.at(newValue);
    // The types must match exactly, so an asset of a class derived from m_ObjectType is refused
    // too.
    if (m_ObjectType != typeid(asset)) throw InvocationError(asset.Name() + " is not of the cheat's asset type");
    CallOperation(m_ObjectList[newValue]);
}

}  // namespace Tarnwell::Cheats
