/*
 * Passes one registry through the registration of the meta, geometry, cheat and demo groups in a
 * fixed order, and adds Character itself between the package and geometry demos. A new group needs
 * its own call here.
 */
#include "devtools/RegisterDevtools.h"

#include "devtools/cheats/RegisterCheats.h"
#include "devtools/demos/RegisterPackageDemos.h"
#include "devtools/demos/geometry/RegisterGeometryDemos.h"
#include "devtools/prototypes/Character.h"
#include "devtools/template_demos/RegisterTemplateDemos.h"
#include "engine/content/Registry.h"
#include "geometry/RegisterGeometry.h"
#include "meta/RegisterMeta.h"

namespace Tarnwell {

void RegisterDevtools(engine::Registry& registry) {
    sablewing::RegisterMeta(registry);
    RegisterGeometry(registry);
    Cheats::RegisterCheats(registry);
    RegisterPackageDemos(registry);
    registry.Add<Character>();
    RegisterGeometryDemos(registry);
    RegisterTemplateDemos(registry);
}

}  // namespace Tarnwell
