/*
 * Times the physics phase alone while a capsule moves along a row of 1000 trigger boxes, using a
 * scene held in memory as a template file.
 */
#include <benchmark/benchmark.h>

#include "common/RegisterShipped.h"
#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/host/Application.h"
#include "engine/scene/Component.h"
#include "platform/headless/HeadlessHost.h"

namespace {

constexpr const char* TRACK = R"(
children:
  - {name: Runner, layer: Character, CapsuleCollider: {}}
  - {name: Pickup, layer: Pickup, BoxCollider: {isTrigger: true}, repeat: {count: 1000, step: [0, 0, 2]}}
)";

void FixedStepAmong1000Triggers(benchmark::State& state) {
    const platform::HeadlessHost device({.files = {{"bench.yaml", TRACK}}});
    engine::Application application(device.host, RegisterShipped);
    engine::SceneObject& runner = engine::Instantiate(engine::LoadTemplate("bench")).Child(0);
    for (auto _ : state) {
        // The boxes stand 2 apart, so the row is 2000 long; at 0.25 a step the runner meets the
        // next one every 8 steps and starts over after 8000.
        runner.SetPosition({0, 0, engine::Repeat(runner.Position().z + 0.25f, 2000)});
        application.GetRegistry().RunPhase(engine::Phase::Physics);
    }
}
BENCHMARK(FixedStepAmong1000Triggers)->Unit(benchmark::kMillisecond);

}  // namespace
