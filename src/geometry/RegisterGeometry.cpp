#include "geometry/RegisterGeometry.h"

#include "core/RegisterCore.h"

namespace Tarnwell {

void RegisterGeometry(engine::Registry& registry) {
    RegisterCore(registry);
}

}  // namespace Tarnwell
