/*
 * Makes the render assets and components known to the registry, and adds the two steps that
 * advance particles and draw the frame.
 */
#include "engine/render/RegisterRender.h"

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRender(Registry& registry) {
    registry.Add<Mesh>().InFolder("models");
    registry.Add<Material>().InFolder("materials");
    registry.Add<Shader>();
    registry.Add<ComputeShader>();
    registry.Add<Sprite>();
    registry.Add<Texture2D>();
    registry.Add<RenderTexture>();

    registry.Add<Atmosphere>();
    registry.Add<Camera>();
    registry.Add<MeshRenderer>();
    registry.Add<SpriteRenderer>();
    registry.Add<LineRenderer>();
    registry.Add<BlobShadow>();
    registry.Add<ParticleSystem>();

    // Begin only lists a system; its particles are emitted and moved from this step, so without it
    // an effect would count as playing but show nothing.
    registry.AddSystem(Phase::Animation, &ParticleSimulation::Step);
    registry.AddSystem(Phase::Draw, &RenderSystem::DrawFrame);
}

}  // namespace engine
