#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/Color.h"

namespace Tarnwell::MobileToolkit::Ads {

/// How a settings editor presents a field. The default is only its proposal: a missing key reads as zero.
struct AdSettingsAttribute {
    std::string DisplayName;
    std::string CategoryName;
    std::string DefaultValue;
};

/// A member of an adapter that is filled from the text map of the ad settings.
struct AdSettingsField {
    /// Takes the number of an enumeration.
    using EnumSetter = std::function<void(int)>;

    template <class T>
    AdSettingsField(std::string settingsKey, T& member, AdSettingsAttribute presentation)
        : key(std::move(settingsKey)), attribute(std::move(presentation)) {
        if constexpr (std::is_enum_v<T>) {
            target = EnumSetter([&member](int value) { member = static_cast<T>(value); });
        } else {
            target = &member;
        }
    }

    std::string key;
    AdSettingsAttribute attribute;
    std::variant<int*, std::string*, bool*, float*, engine::Color*, EnumSetter> target;
};

/// An adapter with such members.
class IAdSettingsUser {
public:
    virtual ~IAdSettingsUser() = default;

    virtual std::vector<AdSettingsField> AdSettingsFields() { return {}; }
};

}  // namespace Tarnwell::MobileToolkit::Ads
