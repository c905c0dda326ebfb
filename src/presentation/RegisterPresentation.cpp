/*
 * Fills one registry with all that the presentation layer needs, core included, so a caller makes
 * this single call. Core goes in first, then localization, the two physics detection types, audio,
 * tweening and last the widgets.
 */
#include "presentation/RegisterPresentation.h"

#include "core/RegisterCore.h"
#include "engine/content/Registry.h"
#include "presentation/audio/RegisterAudioManager.h"
#include "presentation/localization/RegisterLocalization.h"
#include "presentation/physics/PhysicsDetection.h"
#include "presentation/tweening/RegisterTweening.h"
#include "presentation/widgets/RegisterWidgets.h"

namespace Tarnwell {

void RegisterPresentation(engine::Registry& registry) {
    RegisterCore(registry);
    Localization::RegisterLocalization(registry);
    registry.Add<Widgets::PhysicsDetection3D>();
    registry.Add<Widgets::PhysicsDetection2D>();
    Audio::RegisterAudioManager(registry);
    RegisterTweening(registry);
    RegisterWidgets(registry);
}

}  // namespace Tarnwell
