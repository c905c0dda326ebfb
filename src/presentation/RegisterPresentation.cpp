#include "presentation/RegisterPresentation.h"

#include "core/RegisterCore.h"
#include "presentation/localization/RegisterLocalization.h"

namespace Tarnwell {

void RegisterPresentation(engine::Registry& registry) {
    RegisterCore(registry);
    Localization::RegisterLocalization(registry);
}

}  // namespace Tarnwell
