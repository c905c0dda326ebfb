/*
 * Tweens the fog start and end of the current render settings side by side, so that both distances
 * arrive together after FOG_TRANSITION_DURATION.
 */
#include "run/camera/FogChanger.h"

#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"

namespace sablewing::QXJ {

void FogChanger::SetFogValue(float startDistance, float endDistance) {
    auto& settings = engine::RenderSettings::Current();
    engine::tween::Field(*this, settings.fogStart, startDistance, FOG_TRANSITION_DURATION);
    engine::tween::Field(*this, settings.fogEnd, endDistance, FOG_TRANSITION_DURATION);
}

}  // namespace sablewing::QXJ
