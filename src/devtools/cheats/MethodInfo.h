#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "devtools/cheats/CheatAttribute.h"

namespace Tarnwell::Cheats {

/// What a row can hand to an operation.
using CheatValue = std::variant<std::shared_ptr<engine::Asset>, bool, int, float>;

/// The arguments did not fit the operation, or it failed.
class InvocationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A static operation under its full name, with the attributes that it is marked with.
///
///     MethodInfo("Game.Weather.SetRain", &Weather::SetRain).Marked<ToggleCheatAttribute>("Rain", false)
class MethodInfo {
public:
    template <class... Parameters>
    MethodInfo(std::string_view fullName, void (*operation)(Parameters...))
        : m_FullName(fullName), m_DefaultArguments{CheatValue(std::decay_t<Parameters>())...} {
        m_Call = [operation](std::span<const CheatValue> arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                operation(Unpack<std::decay_t<Parameters>>(arguments[I])...);
            }
            (std::index_sequence_for<Parameters...>());
        };
    }

    /// Takes the arguments of the attribute's constructor, which runs only when the attribute is read.
    template <class Attribute, class... Arguments>
    MethodInfo Marked(Arguments... arguments) && {
        m_Attributes.push_back([arguments...] { return std::make_unique<Attribute>(arguments...); });
        return std::move(*this);
    }

    /// With namespace and type, joined by dots.
    const std::string& FullName() const { return m_FullName; }
    std::string Name() const { return m_FullName.substr(m_FullName.rfind('.') + 1); }
    /// One for each parameter: false, zero or no asset.
    const std::vector<CheatValue>& DefaultArguments() const { return m_DefaultArguments; }

    bool IsMarked() const { return !m_Attributes.empty(); }
    std::unique_ptr<CheatAttributeBase> FirstAttribute() const { return m_Attributes.at(0)(); }

    /// Throws InvocationError.
    void Invoke(std::span<const CheatValue> arguments) const;

private:
    template <class Parameter>
    static Parameter Unpack(const CheatValue& value) {
        if constexpr (std::is_arithmetic_v<Parameter>) {
            return std::get<Parameter>(value);
        } else {
            auto asset = std::dynamic_pointer_cast<typename Parameter::element_type>(std::get<0>(value));
            if (!asset) throw std::invalid_argument("the asset is of another type");
            return asset;
        }
    }

    std::string m_FullName;
    std::vector<CheatValue> m_DefaultArguments;
    std::function<void(std::span<const CheatValue>)> m_Call;
    std::vector<std::function<std::unique_ptr<CheatAttributeBase>()>> m_Attributes;
};

}  // namespace Tarnwell::Cheats
