#pragma once

#include "engine/scene/Component.h"

namespace Brackenmill::Settings {

/// Marks a component as a settings screen.
class BaseSettings : public engine::Component {
protected:
    BaseSettings() = default;
};

}  // namespace Brackenmill::Settings
