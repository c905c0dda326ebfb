#include "devtools/RegisterDevtools.h"

#include "devtools/template_demos/RegisterTemplateDemos.h"
#include "geometry/RegisterGeometry.h"
#include "meta/RegisterMeta.h"

namespace Tarnwell {

void RegisterDevtools(engine::Registry& registry) {
    sablewing::RegisterMeta(registry);
    RegisterGeometry(registry);
    RegisterTemplateDemos(registry);
}

}  // namespace Tarnwell
