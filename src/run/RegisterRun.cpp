/*
 * Gathers the registrations of the services, the parts of a run and the snippets into one call, so
 * a caller needs a registry and nothing else.
 */
#include "run/RegisterRun.h"

#include "engine/content/Registry.h"
#include "presentation/audio/AudioEvent.h"
#include "run/character/RegisterCharacter.h"
#include "run/elements/RegisterElements.h"
#include "run/finish/RegisterFinish.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/RegisterFlow.h"
#include "run/level/RegisterLevel.h"
#include "run/snippets/RegisterSnippets.h"
#include "run/world/CityBackdrop.h"
#include "services/RegisterServices.h"

namespace sablewing {

void RegisterRun(engine::Registry& registry) {
    Tarnwell::RegisterServices(registry);
    QXJ::RegisterCharacter(registry);
    QXJ::RegisterFlow(registry);
    QXJ::RegisterLevel(registry);
    QXJ::RegisterElements(registry);
    QXJ::RegisterFinish(registry);
    Brackenmill::RegisterSnippets(registry);
    registry.Add<QXJ::CityBackdrop>();
    // Only the function's address is handed over here; the registry makes the call, not this line.
    registry.OnStart(&Tarnwell::Audio::AudioEnumAttribute::Mark<QXJ::AudioEvents>);
}

}  // namespace sablewing
