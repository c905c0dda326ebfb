/*
 * Registers the run part first, then the screens, the preview and the templates, all in the
 * registry that the caller passes in.
 */
#include "meta/RegisterMeta.h"

#include "meta/preview/RegisterPreview.h"
#include "meta/screens/RegisterScreens.h"
#include "meta/templates/RegisterTemplates.h"
#include "run/RegisterRun.h"

namespace sablewing {

void RegisterMeta(engine::Registry& registry) {
    RegisterRun(registry);
    QXJ::RegisterScreens(registry);
    QXJ::RegisterPreview(registry);
    Tarnwell::Templates::RegisterTemplates(registry);
}

}  // namespace sablewing
