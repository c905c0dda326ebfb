#pragma once

#include "services/native/ComponentPlatform.h"

namespace Tarnwell::MobileToolkit::Native::Standalone {

/// Substitutes for a device with no native side: they show nothing, and a dialog's first button counts as pressed.
class StandaloneNative final : public ComponentPlatform {
private:
    void HandleCreate() override;
};

}  // namespace Tarnwell::MobileToolkit::Native::Standalone
