#include "meta/RegisterMeta.h"

#include "meta/preview/RegisterPreview.h"
#include "run/RegisterRun.h"
#include "meta/screens/RegisterScreens.h"

namespace sablewing {

void RegisterMeta(engine::Registry& registry) {
    RegisterRun(registry);
    QXJ::RegisterScreens(registry);
    QXJ::RegisterPreview(registry);
}

}  // namespace sablewing
