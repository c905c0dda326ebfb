#include "run/elements/RegisterElements.h"

#include "engine/content/Registry.h"
#include "run/elements/BumperBehaviour.h"
#include "run/elements/ColorChangerTrigger.h"
#include "run/elements/Damager.h"
#include "run/elements/DetectionBehaviour.h"
#include "run/elements/Diamond.h"
#include "run/elements/Key.h"
#include "run/elements/Magnet.h"
#include "run/elements/ObjectKiller.h"
#include "run/elements/PhysicTrigger.h"
#include "run/elements/Ring.h"
#include "run/elements/ScaleReseter.h"
#include "run/elements/ShadowBehaviour.h"

namespace sablewing::QXJ {

void RegisterElements(engine::Registry& registry) {
    registry.Add<Ring>();
    registry.Add<Key>();
    registry.Add<Diamond>();
    registry.Add<Magnet>();
    registry.Add<Magnetized>();
    registry.Add<PhysicTrigger>();
    registry.Add<HoleBehaviour>();
    registry.Add<BumperBehaviour>();
    registry.Add<Damager>();
    registry.Add<ColorChangerTrigger>();
    registry.Add<ObjectKiller>();
    registry.Add<ShadowBehaviour>();
    registry.Add<ScaleReseter>();
}

}  // namespace sablewing::QXJ
