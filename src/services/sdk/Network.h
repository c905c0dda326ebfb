#pragma once

#include <memory>
#include <string>

namespace Tarnwell::sdk {

/// One echo request, to be polled.
class Ping {
public:
    virtual ~Ping() = default;

    virtual bool IsDone() const = 0;
    /// Milliseconds; negative when the ping failed.
    virtual int ReplyTime() const = 0;
};

/// What the device knows of its connection.
class Network {
public:
    virtual ~Network() = default;

    /// Whether the device has any network at all, which says nothing of the internet behind it.
    virtual bool IsReachable() const = 0;
    virtual std::unique_ptr<Ping> StartPing(const std::string& address) = 0;
};

}  // namespace Tarnwell::sdk
