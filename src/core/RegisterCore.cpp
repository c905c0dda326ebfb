#include "core/RegisterCore.h"

#include "core/haptics/HapticsManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/pooling/ObjectPool.h"
#include "engine/RegisterEngine.h"
#include "engine/content/Registry.h"

namespace Tarnwell {

void RegisterCore(engine::Registry& registry) {
    engine::RegisterEngine(registry);

    registry.Add<Pooling::ObjectPool>();
    registry.Add<Haptics::HapticsManager>();
    registry.Add<Brackenmill::Vibration::VibrationManager>("Brackenmill.VibrationManager");
}

}  // namespace Tarnwell
