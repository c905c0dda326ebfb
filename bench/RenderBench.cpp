/*
 * Measures frames full of rings in two ways: one moves 3000 of them and runs the frame without
 * drawing, the other draws a gallery scene and reads the picture back. Both report draw calls and
 * triangles through ReportStats, which is called after the timed loop and so describes the last
 * frame rather than a sum.
 */
#include <benchmark/benchmark.h>

#include "common/RegisterShipped.h"
#include "engine/content/Content.h"
#include "engine/host/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "platform/headless/HeadlessHost.h"

namespace {

/// All of the rings are in view, at every level of detail.
constexpr const char* RINGS = R"(
children:
  - {name: Camera, position: [0, 1, -8], Camera: {}}
  - name: Ring
    repeat: {count: 3000, step: [0, 0.01, 0.05]}
    MeshRenderer: {mesh: models/gallery/ring, material: materials/lit}
)";

void ReportStats(benchmark::State& state) {
    state.counters["draw_calls"] = engine::graphics::Stats().drawCalls;
    state.counters["triangles"] = engine::graphics::Stats().triangles;
}

/// The engine's own share: no device draws the list.
void MoveAndList3000Rings(benchmark::State& state) {
    const platform::HeadlessHost device({.screenSize = {540, 960}, .files = {{"bench.yaml", RINGS}}});
    engine::Application application(device.host, RegisterShipped);
    engine::Instantiate(engine::LoadTemplate("bench"));
    const auto rings = engine::FindComponents<engine::MeshRenderer>();
    // Every thirtieth ring, from 0 to 2970, gets a colour of its own, so the list is not made of
    // identical rings alone.
    for (int flashing = 0; flashing < 100; ++flashing)
        rings[flashing * 30]->OwnMaterial()->SetColor({flashing / 100.0f});

    float sway = 0.01f;
    for (auto _ : state) {
        // The sign flips each time, so the rings step to and fro by 0.01 and stay in view however
        // many iterations run.
        sway = -sway;
        for (const auto& ring : rings) ring->Object().SetPosition(ring->Object().Position() + engine::RIGHT * sway);
        application.RunFrame();
    }
    ReportStats(state);
}
BENCHMARK(MoveAndList3000Rings)->Unit(benchmark::kMillisecond);

/// A whole frame on the real device. Reading it back makes sure that it was finished.
void DrawRingsScene(benchmark::State& state) {
    const platform::HeadlessHost device({.screenSize = {540, 960}, .draws = true});
    engine::Application application(device.host, RegisterShipped);
    engine::Scenes::LoadNow("gallery/rings");
    // Five frames outside the timing keep the cost of first use out of the result.
    for (int warmUp = 0; warmUp < 5; ++warmUp) application.RunFrame();
    for (auto _ : state) {
        application.RunFrame();
        benchmark::DoNotOptimize(engine::graphics::ReadScreen());
    }
    ReportStats(state);
}
// Drawing may run on other threads, so wall time sets the iteration count and processor time
// covers the whole process.
BENCHMARK(DrawRingsScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
