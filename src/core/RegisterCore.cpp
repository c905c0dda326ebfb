#include "core/RegisterCore.h"

#include "engine/RegisterEngine.h"

namespace Tarnwell {

void RegisterCore(engine::Registry& registry) {
    engine::RegisterEngine(registry);
}

}  // namespace Tarnwell
