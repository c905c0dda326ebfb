#include "presentation/localization/RegisterLocalization.h"

#include "engine/content/Registry.h"
#include "presentation/localization/LocalizedTMPText.h"
#include "presentation/localization/LocalizedUIImage.h"

namespace Tarnwell::Localization {

void RegisterLocalization(engine::Registry& registry) {
    // The table is ready before anything asks for a text while it is being created.
    registry.Add<LocalizationEngine>().Before<LocalizedUIImage>(engine::Hook::Create);
    registry.Add<LocalizedTMPText>();
    registry.Add<LocalizedUIImage>();
}

}  // namespace Tarnwell::Localization
