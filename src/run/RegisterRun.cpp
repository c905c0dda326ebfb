#include "run/RegisterRun.h"

#include "services/RegisterServices.h"

namespace sablewing {

void RegisterRun(engine::Registry& registry) {
    Tarnwell::RegisterServices(registry);
}

}  // namespace sablewing
