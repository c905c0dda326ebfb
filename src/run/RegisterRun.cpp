#include "run/RegisterRun.h"

#include "engine/content/Registry.h"
#include "run/world/CityBackdrop.h"
#include "services/RegisterServices.h"

namespace sablewing {

void RegisterRun(engine::Registry& registry) {
    Tarnwell::RegisterServices(registry);
    registry.Add<QXJ::CityBackdrop>();
}

}  // namespace sablewing
