#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class SceneObject;
}

namespace Tarnwell::MobileToolkit::Common {

/// A service adapter that the start-up creates, on a scene object of its own.
class IInstantiablePlatform {
public:
    /// Also the order of creation.
    enum class PlatformType { Analytics, Attribution, ExtraAds, Notification, Other };

    virtual ~IInstantiablePlatform() = default;

    /// The next adapter is created only when this has ended.
    virtual engine::Routine Instantiate(engine::Ref<engine::SceneObject> /*platformObject*/) { co_return; }
    virtual std::string GetName() const = 0;
};

}  // namespace Tarnwell::MobileToolkit::Common
