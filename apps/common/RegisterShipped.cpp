#include "common/RegisterShipped.h"

#include "devtools/RegisterDevtools.h"
#include "standins/RegisterStandins.h"

void RegisterShipped(engine::Registry& registry) {
    Tarnwell::RegisterDevtools(registry);
    standins::RegisterStandins(registry);
}
