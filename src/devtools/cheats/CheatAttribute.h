#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/Content.h"

namespace Tarnwell::Cheats {

/// The kind of row that the menu builds.
enum class CheatType { Button, DoOnce, Toggle, Dropdown, Slider, Selection };

/// Marks an operation as an entry of the cheat menu. See GameCheats.cpp for how.
class CheatAttributeBase {
public:
    virtual ~CheatAttributeBase() = default;

    /// When empty, the menu shows the operation's own name.
    const std::string& DisplayName() const { return m_DisplayName; }
    Cheats::CheatType CheatType() const { return m_CheatType; }

protected:
    CheatAttributeBase(std::string displayName, Cheats::CheatType cheatType)
        : m_DisplayName(std::move(displayName)), m_CheatType(cheatType) {}

private:
    std::string m_DisplayName;
    Cheats::CheatType m_CheatType;
};

/// A button, for an operation without parameters.
class CheatAttribute final : public CheatAttributeBase {
public:
    explicit CheatAttribute(std::string displayName) : CheatAttributeBase(std::move(displayName), CheatType::Button) {}
};

/// The same, good for one press.
class DoOnceCheatAttribute final : public CheatAttributeBase {
public:
    explicit DoOnceCheatAttribute(std::string displayName)
        : CheatAttributeBase(std::move(displayName), CheatType::DoOnce) {}
};

/// A switch, for an operation that takes a bool.
class ToggleCheatAttribute final : public CheatAttributeBase {
public:
    ToggleCheatAttribute(std::string displayName, bool toggleDefaultValue)
        : CheatAttributeBase(std::move(displayName), CheatType::Toggle), m_DefaultValue(toggleDefaultValue) {}

    bool DefaultValue() const { return m_DefaultValue; }

private:
    bool m_DefaultValue;
};

/// A choice among the resources of a folder, for an operation that takes one of them. Making it loads them.
class DropdownCheatAttribute final : public CheatAttributeBase {
public:
    using Assets = std::vector<std::shared_ptr<engine::Asset>>;

    template <class T>
    DropdownCheatAttribute(std::string displayName, std::type_identity<T> /*assetType*/, std::string_view path,
                           bool addAnotherButtonToTriggerCheat)
        : CheatAttributeBase(std::move(displayName), CheatType::Dropdown),
          m_AssetType(typeid(T)),
          m_AddAnotherButtonToTriggerCheat(addAnotherButtonToTriggerCheat) {
        for (auto& asset : engine::LoadAllResources<T>(path)) m_ObjectList.push_back(std::move(asset));
    }

    const Assets& ObjectList() const { return m_ObjectList; }
    std::type_index AssetType() const { return m_AssetType; }
    bool AddAnotherButtonToTriggerCheat() const { return m_AddAnotherButtonToTriggerCheat; }

private:
    Assets m_ObjectList;
    std::type_index m_AssetType;
    bool m_AddAnotherButtonToTriggerCheat;
};

template <class T>
concept CheatNumber = std::same_as<T, int> || std::same_as<T, float>;

/// A number within bounds. Given ints, the operation takes an int; given floats, a float.
class CheatAttributeAdvancedBase : public CheatAttributeBase {
public:
    bool IsWholeNumbers() const { return m_IsWholeNumbers; }
    float DefaultValue() const { return m_DefaultValue; }
    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }

protected:
    template <CheatNumber Number>
    CheatAttributeAdvancedBase(std::string displayName, Number defaultValue, Number minValue, Number maxValue,
                               Cheats::CheatType cheatType)
        : CheatAttributeBase(std::move(displayName), cheatType),
          m_IsWholeNumbers(std::is_integral_v<Number>),
          m_DefaultValue(static_cast<float>(defaultValue)),
          m_MinValue(static_cast<float>(minValue)),
          m_MaxValue(static_cast<float>(maxValue)) {}

private:
    bool m_IsWholeNumbers;
    float m_DefaultValue;
    float m_MinValue;
    float m_MaxValue;
};

class SliderCheatAttribute final : public CheatAttributeAdvancedBase {
public:
    template <CheatNumber Number>
    SliderCheatAttribute(std::string displayName, Number defaultValue, Number minValue, Number maxValue,
                         bool needButtonToTriggerCheat)
        : CheatAttributeAdvancedBase(std::move(displayName), defaultValue, minValue, maxValue, CheatType::Slider),
          m_NeedButtonToTriggerCheat(needButtonToTriggerCheat) {}

    /// Otherwise every move of the slider calls the operation.
    bool NeedButtonToTriggerCheat() const { return m_NeedButtonToTriggerCheat; }

private:
    bool m_NeedButtonToTriggerCheat;
};

/// A number that is stepped down and up by two buttons.
class SelectionCheatAttribute final : public CheatAttributeAdvancedBase {
public:
    template <CheatNumber Number>
    SelectionCheatAttribute(std::string displayName, Number stepValue, Number defaultValue, Number minValue,
                            Number maxValue)
        : CheatAttributeAdvancedBase(std::move(displayName), defaultValue, minValue, maxValue, CheatType::Selection),
          m_StepValue(static_cast<float>(stepValue)) {}

    float StepValue() const { return m_StepValue; }

private:
    float m_StepValue;
};

}  // namespace Tarnwell::Cheats
