#pragma once

#include "core/base/Singletons.h"
#include "engine/host/Haptics.h"

namespace sablewing::QXJ {

using engine::HapticType;

/// The game's one way to the vibrator. It honours the player's setting.
class VibrationManager final : public Tarnwell::Core::Singletons::SceneSingleton<VibrationManager> {
public:
    /// A device that can only buzz does so for the three strongest kinds, and stays still for the rest.
    void Vibration(HapticType vibrationType) const;
    bool HasVibration() const;
    bool HasHaptics() const;
};

}  // namespace sablewing::QXJ
