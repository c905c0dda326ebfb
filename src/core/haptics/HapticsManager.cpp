/*
 * Passes haptic requests to the device: Play goes through the scene's manager, which checks the
 * player's switch, and then PulseOrBuzz picks what the device supports.
 */
#include "core/haptics/HapticsManager.h"

#include "engine/host/System.h"

namespace Tarnwell::Haptics {

void HapticsManager::Haptics(HapticType vibrationType) {
    if (HapticsEnabled() && vibrationType != HapticType::None) PulseOrBuzz(vibrationType);
}

void Play(HapticType type) {
    if (const auto manager = HapticsManager::Instance()) manager->Haptics(type);
}

void PulseOrBuzz(HapticType type) {
    engine::Haptics& device = engine::Service<engine::Haptics>();
    if (device.IsSupported()) {
        device.Play(type);
    } else {
        device.Vibrate();
    }
}

}  // namespace Tarnwell::Haptics
