#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/Content.h"

namespace Tarnwell::MobileToolkit::Common {

/// Base of the toolkit's settings assets, which lie in resources/ under their `RESOURCES_PATH`.
/// Their `ASSETS_PATH` is where editing and packaging tools expect them; the running game does not look there.
template <class T>
class MTSettingsFile : public engine::Asset {
public:
    /// Empty when the asset is missing.
    static std::shared_ptr<T> GetSettings() { return engine::LoadResource<T>(T::RESOURCES_PATH); }

    /// For callers that cannot do without the asset: throws when it is missing.
    static T& Required() {
        const auto settings = GetSettings();
        if (!settings) throw std::runtime_error("Missing settings asset " + std::string(T::RESOURCES_PATH));
        return *settings;
    }
};

}  // namespace Tarnwell::MobileToolkit::Common
