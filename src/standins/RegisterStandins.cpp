#include "standins/RegisterStandins.h"

#include "services/RegisterServices.h"

namespace standins {

void RegisterStandins(engine::Registry& registry) {
    Tarnwell::RegisterServices(registry);
}

}  // namespace standins
