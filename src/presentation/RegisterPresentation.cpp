#include "presentation/RegisterPresentation.h"

#include "core/RegisterCore.h"

namespace Tarnwell {

void RegisterPresentation(engine::Registry& registry) {
    RegisterCore(registry);
}

}  // namespace Tarnwell
