#pragma once

#include "core/base/Singletons.h"
#include "engine/host/Haptics.h"

namespace Brackenmill::Vibration {

/// The older template's haptics, switched by the save record. In content: `Brackenmill.VibrationManager`.
class VibrationManager final : public Tarnwell::Core::Singletons::SceneSingleton<VibrationManager> {
public:
    /// A device without haptics buzzes instead, even for `None`.
    void Vibration(engine::HapticType vibrationType);

    bool HasVibration() const;
    bool HasHaptics() const;
};

}  // namespace Brackenmill::Vibration
