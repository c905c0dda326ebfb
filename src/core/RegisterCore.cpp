/*
 * Enters the engine's own types in the registry, then the components of this library, and last a
 * function that finishes pending asset loads in the input phase. A program calls it with its
 * registry to have all of these at once.
 */
#include "core/RegisterCore.h"

#include "core/assets/AssetExtended.h"
#include "core/bezier/PathBuilder.h"
#include "core/controls/joysticks/MovableVirtualJoystick.h"
#include "core/controls/joysticks/StretchableJoystick.h"
#include "core/controls/recording/InputRecorderCanvas.h"
#include "core/haptics/HapticsManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/pooling/ObjectPool.h"
#include "core/pooling/PooledParticle.h"
#include "engine/RegisterEngine.h"
#include "engine/content/Registry.h"

namespace Tarnwell {

void RegisterCore(engine::Registry& registry) {
    engine::RegisterEngine(registry);

    registry.Add<Pooling::ObjectPool>();
    registry.Add<Pooling::PooledParticle>();
    registry.Add<Haptics::HapticsManager>();
    // Registered under an explicit name, unlike its neighbours, so content that refers to it has
    // to use this exact text.
    registry.Add<Brackenmill::Vibration::VibrationManager>("Brackenmill.VibrationManager");
    registry.Add<Bezier::BezierPath>();
    registry.Add<Brackenmill::RunnerTemplate::PathBuilder>();
    registry.Add<Controls::MovableVirtualJoystick>();
    registry.Add<Controls::StretchableJoystick>();
    registry.Add<Controls::InputRecorderCanvas>();

    registry.AddSystem(engine::Phase::Input, &AssetSuite::PendingLoads::Finish);
}

}  // namespace Tarnwell
