/*
 * Plays the requested haptic only while the save record has vibrations switched on; HasHaptics
 * asks the device itself and plays no part in that decision.
 */
#include "core/haptics/VibrationManager.h"

#include "core/haptics/HapticsManager.h"
#include "core/save/BaseData.h"
#include "engine/host/System.h"

namespace Brackenmill::Vibration {

void VibrationManager::Vibration(engine::HapticType vibrationType) {
    if (HasVibration()) Tarnwell::Haptics::PulseOrBuzz(vibrationType);
}

bool VibrationManager::HasVibration() const {
    return SaveSystem::BaseData::Instance().vibrations;
}

bool VibrationManager::HasHaptics() const {
    return engine::Service<engine::Haptics>().IsSupported();
}

}  // namespace Brackenmill::Vibration
