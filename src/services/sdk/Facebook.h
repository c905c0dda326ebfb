#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/sdk/EventData.h"

namespace Tarnwell::sdk {

/// Facebook app events.
class Facebook {
public:
    virtual ~Facebook() = default;

    virtual bool IsInitialized() const = 0;
    /// `onComplete` also runs when the start failed; `IsInitialized` tells which.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventData& data) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    /// Switches off the component that reports every touch of the UI, where the service has installed one.
    virtual void DisableCodelessEvents() = 0;
};

}  // namespace Tarnwell::sdk
