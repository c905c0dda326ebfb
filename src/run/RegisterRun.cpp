#include "run/RegisterRun.h"

#include "engine/content/Registry.h"
#include "run/character/RegisterCharacter.h"
#include "run/world/CityBackdrop.h"
#include "presentation/audio/AudioEvent.h"
#include "run/flow/AudioEvents.h"
#include "services/RegisterServices.h"

namespace sablewing {

void RegisterRun(engine::Registry& registry) {
    Tarnwell::RegisterServices(registry);
    QXJ::RegisterCharacter(registry);
    registry.Add<QXJ::CityBackdrop>();
    registry.OnStart(&Tarnwell::Audio::AudioEnumAttribute::Mark<QXJ::AudioEvents>);
}

}  // namespace sablewing
