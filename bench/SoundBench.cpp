/*
 * Times how long four sound clips take to produce their samples, each loaded once as a recipe
 * before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "common/RegisterShipped.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/host/Application.h"
#include "platform/headless/HeadlessHost.h"

namespace {

/// What a sound costs the frame in which it is first heard.
void Synthesize(benchmark::State& state, const char* path) {
    const platform::HeadlessHost device;
    const engine::Application application(device.host, RegisterShipped);
    const auto recipe = engine::LoadAsset<engine::AudioClip>(path);
    for (auto _ : state) {
        // Samples are asked of a new copy each time, never of the recipe, so that nothing one clip
        // keeps can make the next iteration cheaper. The copying is timed too.
        engine::AudioClip fresh = *recipe;
        benchmark::DoNotOptimize(fresh.Samples());
    }
}
BENCHMARK_CAPTURE(Synthesize, ring, "sounds/ring_collect")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesize, fever, "sounds/fever_mode_activation")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesize, win, "sounds/win")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesize, applause, "sounds/applause")->Unit(benchmark::kMillisecond);

}  // namespace
