#pragma once

#include <string>

#include "services/sdk/EventData.h"

namespace Tarnwell::sdk {

/// The engine's own analytics service.
class CustomEvents {
public:
    virtual ~CustomEvents() = default;

    virtual void Send(const std::string& name, const EventData& data = {}) = 0;
};

}  // namespace Tarnwell::sdk
