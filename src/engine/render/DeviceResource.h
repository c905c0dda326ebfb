#pragma once

#include <memory>

namespace engine {

/// What a RenderDevice keeps for one texture, mesh or shader.
class DeviceResource {
public:
    virtual ~DeviceResource() = default;
};

/// Where that resource hangs, so that it is freed with its owner. A copy starts without one.
struct DeviceSlot {
    DeviceSlot() = default;
    DeviceSlot(const DeviceSlot&) {}
    DeviceSlot& operator=(const DeviceSlot&) {
        resource.reset();
        return *this;
    }

    std::unique_ptr<DeviceResource> resource;
};

}  // namespace engine
