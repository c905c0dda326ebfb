/*
 * Fills the given registry with what the engine itself offers: two types and the haptics service
 * are added here, and the rest comes from one registration function for each subsystem.
 */
#include "engine/RegisterEngine.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/content/Registry.h"
#include "engine/host/Application.h"
#include "engine/host/Haptics.h"
#include "engine/physics/Physics.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/RegisterUi.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<ApplicationSettings>();
    registry.Add<TextAsset>();
    registry.Provide<Haptics, Haptics>();
    RegisterPhysics(registry);
    RegisterAnimation(registry);
    RegisterAudio(registry);
    RegisterRender(registry);
    RegisterUi(registry);
}

}  // namespace engine
