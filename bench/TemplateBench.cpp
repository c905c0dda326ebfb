/*
 * Times the instantiation of a template of 250 pickups with one child each, which makes the 500
 * objects, from a scene held in memory.
 */
#include <benchmark/benchmark.h>

#include "common/RegisterShipped.h"
#include "engine/content/Content.h"
#include "engine/host/Application.h"
#include "engine/scene/Component.h"
#include "platform/headless/HeadlessHost.h"

namespace {

/// 250 triggers, each with a drawn child.
constexpr const char* TEMPLATE = R"(
children:
  - name: Pickup
    repeat: {count: 250, step: [0, 0, 1]}
    SphereCollider: {isTrigger: true}
    PhysicsDetection3D:
    children:
      - {name: Look, MeshRenderer: {}}
)";

void CopyTemplateOf500Objects(benchmark::State& state) {
    const platform::HeadlessHost device({.files = {{"bench.yaml", TEMPLATE}}});
    engine::Application application(device.host, RegisterShipped);
    const engine::SceneObject& source = engine::LoadTemplate("bench");
    for (auto _ : state) {
        engine::SceneObject& copy = engine::Instantiate(source);
        // Removing the copy and running a frame stay outside the timing; without them the copies
        // would pile up and each iteration would run in a fuller scene.
        state.PauseTiming();
        engine::DestroyNow(copy);
        application.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplateOf500Objects)->Unit(benchmark::kMillisecond);

}  // namespace
