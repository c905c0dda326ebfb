#pragma once

#include "engine/base/Enum.h"

namespace engine {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};
ENGINE_ENUM(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
            SoftImpact, None)

/// The device's vibrator, reached as `Service<Haptics>()`. This base is a device that has none.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// Whether `Play` can tell patterns apart.
    virtual bool IsSupported() const { return false; }
    virtual void Play(HapticType) {}
    /// One plain buzz.
    virtual void Vibrate() {}
};

}  // namespace engine
