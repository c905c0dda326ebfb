/*
 * Gives access to the one current set of fog and light values, and lets a component replace it.
 * Nothing here puts the old values back on disabling, so the Atmosphere enabled last wins.
 */
#include "engine/render/RenderSettings.h"

#include "engine/host/System.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
    return System<RenderSettings>();
}

void Atmosphere::Describe(TypeInfo<Atmosphere>& type) {
    type.Field("fog", &Atmosphere::fog);
    type.Field("fogColor", &Atmosphere::fogColor);
    type.Field("fogStart", &Atmosphere::fogStart);
    type.Field("fogEnd", &Atmosphere::fogEnd);
    type.Field("sunDirection", &Atmosphere::sunDirection);
    type.Field("sunColor", &Atmosphere::sunColor);
    type.Field("ambientAbove", &Atmosphere::ambientAbove);
    type.Field("ambientBelow", &Atmosphere::ambientBelow);
}

// Only the RenderSettings part is copied, so a field changed later has no effect until the next
// enabling.
void Atmosphere::HandleEnable() {
    Current() = *this;
}

}  // namespace engine
