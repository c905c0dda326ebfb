/*
 * Plays a haptic if the saved setting allows it, in the richest form that the device supports.
 */
#include "run/flow/VibrationManager.h"

#include "engine/host/System.h"
#include "run/flow/Data.h"

namespace sablewing::QXJ {

void VibrationManager::Vibration(HapticType vibrationType) const {
    if (!HasVibration()) return;
    auto& device = engine::Service<engine::Haptics>();
    if (HasHaptics()) {
        device.Play(vibrationType);
    } else if (vibrationType == HapticType::Success || vibrationType == HapticType::Failure ||
               vibrationType == HapticType::HeavyImpact) {
        // This call takes no kind, so success, failure and a heavy impact all feel the same here.
        device.Vibrate();
    }
}

bool VibrationManager::HasVibration() const {
    return Data::Current().vibrations;
}

bool VibrationManager::HasHaptics() const {
    return engine::Service<engine::Haptics>().IsSupported();
}

}  // namespace sablewing::QXJ
