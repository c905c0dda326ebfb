#include "services/RegisterServices.h"

#include "presentation/RegisterPresentation.h"

namespace Tarnwell {

void RegisterServices(engine::Registry& registry) {
    RegisterPresentation(registry);
}

}  // namespace Tarnwell
