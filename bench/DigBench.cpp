#include <benchmark/benchmark.h>

#include "engine/host/Application.h"
#include "engine/physics/Physics.h"
#include "geometry/RegisterGeometry.h"
#include "geometry/cubes/MarchingCubesGrid.h"
#include "platform/headless/HeadlessHost.h"

namespace {

using Tarnwell::MarchingCubes::MarchingCubesGrid;

/// One dig into the front of a cube of so many cells, by a brush of so many cells' radius, with its remeshing. The hit
/// of a `ray` makes the physics take up a new collider too; that cast passes over the bounds of every chunk.
void DigAndRemesh(benchmark::State& state) {
    const platform::HeadlessHost device;
    const engine::Application application(device.host, Tarnwell::RegisterGeometry);
    auto& grid = engine::CreateObject("Grid").AddComponent<MarchingCubesGrid>();
    grid.m_Resolution = 1;
    grid.m_WorldSize = engine::Vec3(state.range(0));
    grid.Initialize();

    // Always on a corner between chunks, where a brush touches the most of them.
    const engine::Vec3 point = engine::Vec3(15.1f, 15.2f, 0) - grid.WorldSize() / 2.0f;
    const auto radius = static_cast<float>(state.range(1));
    for (auto _ : state) {
        grid.Dig(point, radius);
        grid.UpdateGrid();
        if (state.range(2)) benchmark::DoNotOptimize(engine::Physics::Raycast({point - engine::FORWARD}));
    }
}
BENCHMARK(DigAndRemesh)
    ->ArgNames({"cells", "radius", "ray"})
    ->ArgsProduct({{32, 64, 128}, {3}, {0}})
    ->ArgsProduct({{64}, {6, 12}, {0}})
    ->Args({64, 3, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
