/*
 * Times the layout and painting of a gallery screen of controls, with an overlay that counts the
 * batches it receives instead of drawing them.
 */
#include <benchmark/benchmark.h>

#include "common/RegisterShipped.h"
#include "engine/host/Application.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/DrawCanvases.h"
#include "platform/headless/HeadlessHost.h"

namespace {

// Both ways of submitting add to one count, which is not reset between iterations.
struct BatchCounter final : engine::Overlay {
    void Submit(const engine::OverlayBatch&) override { ++batches; }
    void SubmitInWorld(const engine::OverlayBatch&, const engine::Mat4&, int) override { ++batches; }

    int batches = 0;
};

/// The interface's whole share of a frame, on a screen several times as busy as the run's.
void LayOutAndPaintAScreenOfControls(benchmark::State& state) {
    const platform::HeadlessHost device;
    engine::Application application(device.host, RegisterShipped);
    engine::Scenes::LoadNow("gallery/ui");
    application.RunFrame();
    BatchCounter overlay;
    for (auto _ : state) {
        engine::System<engine::Canvases>().LayOut();
        engine::DrawCanvases(overlay);
    }
    // The count is a total over the whole loop; kAvgIterations divides it by the iterations, so 10
    // batches a frame over 200 frames reports 10.
    state.counters["batches"] = benchmark::Counter(overlay.batches, benchmark::Counter::kAvgIterations);
}
BENCHMARK(LayOutAndPaintAScreenOfControls)->Unit(benchmark::kMillisecond);

}  // namespace
