/*
 * Adds the character skin, the pet skin and the recorder manager to the given registry, so that
 * the engine knows these component types.
 */
#include "meta/preview/RegisterPreview.h"

#include "engine/content/Registry.h"
#include "meta/preview/ShopCharacterSkin.h"
#include "meta/preview/ShopPetSkin.h"
#include "meta/preview/SkinRecorderManager.h"

namespace sablewing::QXJ {

void RegisterPreview(engine::Registry& registry) {
    registry.Add<ShopCharacterSkin>();
    registry.Add<ShopPetSkin>();
    registry.Add<SkinRecorderManager>();
}

}  // namespace sablewing::QXJ
