#include "meta/RegisterMeta.h"

#include "run/RegisterRun.h"

namespace sablewing {

void RegisterMeta(engine::Registry& registry) {
    RegisterRun(registry);
}

}  // namespace sablewing
