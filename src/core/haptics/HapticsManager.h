#pragma once

#include <string_view>

#include "core/base/Singletons.h"
#include "engine/host/Haptics.h"

namespace Tarnwell::Haptics {

using engine::HapticType;

/// The player's switch in front of the device's haptics.
///
///     HapticsManager:
class HapticsManager final : public Core::Singletons::SceneSingleton<HapticsManager> {
public:
    static void Describe(engine::TypeInfo<HapticsManager>& type) {
        type.Field("m_PrintDebugInfo", &HapticsManager::m_PrintDebugInfo);
        type.Field("m_HapticsEnabled", &HapticsManager::m_HapticsEnabled);
    }

    /// The scene must hold a manager.
    static bool HapticsEnabled() { return Instance()->m_HapticsEnabled; }
    static void SetHapticsEnabled(bool enabled) { Instance()->m_HapticsEnabled = enabled; }

    /// A device without haptics buzzes instead. `None` does nothing.
    void Haptics(HapticType vibrationType);
    /// Diagnostics are switched off in every build, whatever `m_PrintDebugInfo` says.
    void Log(std::string_view /*log*/) {}

private:
    bool m_PrintDebugInfo = false;
    bool m_HapticsEnabled = true;
};

/// Through the scene's manager. Nothing happens in a scene without one.
void Play(HapticType type);

/// The pulse where the device has haptics, and a plain buzz elsewhere. Heeds no switch.
void PulseOrBuzz(HapticType type);

}  // namespace Tarnwell::Haptics
