#pragma once

namespace Tarnwell::MobileToolkit {

/// Holds the loading bar back, with no time-out, until its own preparation is done.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    /// From 0 to 1. Asked once a frame while the first scene loads.
    virtual float GetLoadingProgress() const = 0;
};

}  // namespace Tarnwell::MobileToolkit
