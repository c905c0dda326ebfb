#pragma once

#include "engine/ui/controls/Button.h"

namespace engine {

class Label;
class Toggle;

/// A choice among texts. A tap shows `list`, with a copy of the inactive toggle `item` for each option; a choice or a
/// press elsewhere hides it.
///
///     Dropdown: {options: [Easy, Hard], value: 0, caption: ./Caption, list: ./List, item: //Item}
class Dropdown : public Selectable {
public:
    static void Describe(TypeInfo<Dropdown>& type);

    Dropdown() { m_PressedScale = 1; }

    const std::vector<std::string>& Options() const { return m_Options; }
    /// Goes back to the first option, without notifying.
    void SetOptions(std::vector<std::string> options);

    int GetValue() const { return m_Value; }
    /// Held among the options.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }

    bool IsOpen() const { return !m_Items.empty(); }
    void Open();
    void Close();

    void HandlePointerClick(const PointerEvent& event) override;

    /// Only on a real change, also one made by code.
    Event<int> onValueChanged;

protected:
    void HandleCreate() override { Set(m_Value, false); }
    void HandleDisable() override { Close(); }

private:
    void Update() override;
    void Set(int index, bool notify);
    void PlaceList();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Label> m_Caption;
    Ref<RectTransform> m_List;
    Ref<Toggle> m_Item;
    float m_MaxListHeight = 640;
    std::vector<Ref<SceneObject>> m_Items;
};

}  // namespace engine
