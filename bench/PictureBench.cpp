#include <algorithm>
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "common/RegisterShipped.h"
#include "engine/host/Application.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "player/Session.h"
#include "run/flow/StateManager.h"

namespace {

using Brackenmill::GameTemplate::State;
using Brackenmill::GameTemplate::StateManager;

platform::HeadlessOptions Drawing() {
    return {.screenSize = {540, 960}, .draws = true};
}

/// Of all the threads of the process, the software renderer's among them, or of the calling thread alone.
double ProcessorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// Reading the picture back makes the graphics processor finish it.
void DrawAndWait() {
    engine::App().Draw();
    benchmark::DoNotOptimize(engine::graphics::ReadScreen());
}

/// The median over a run of one level, every tenth frame of which is drawn.
void DrawnFrame(benchmark::State& state) {
    platform::HeadlessHost device(Drawing());
    engine::Application application(device.host, RegisterShipped);
    player::Session session(device, player::Style::good, 1);
    session.countsDraws = false;
    session.Boot(static_cast<int>(state.range(0)));

    std::vector<double> seconds;
    std::vector<double> processorSeconds;
    std::vector<double> mainThreadSeconds;
    session.afterEachFrame = [&] {
        if (StateManager::Instance()->GetState() != State::INGAME || engine::Time::FrameCount() % 10 != 0) return;
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double mainThreadStart = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
        DrawAndWait();
        processorSeconds.push_back(ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart);
        mainThreadSeconds.push_back(ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - mainThreadStart);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    for (auto _ : state) {
        session.Play();
        state.SetIterationTime(Median(seconds));
    }
    // On a busy machine the time waits for cores. This is the work, summed over the renderer's threads, and the share
    // of it that the drawing thread cannot hand to the others.
    state.counters["processor_ms"] = Median(processorSeconds) * 1e3;
    state.counters["main_thread_ms"] = Median(mainThreadSeconds) * 1e3;
}
BENCHMARK(DrawnFrame)->Arg(3)->Arg(14)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From nothing to the loading screen, the graphics context included.
void FirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const platform::HeadlessHost device(Drawing());
        engine::Application application(device.host, RegisterShipped);
        engine::Scenes::LoadNow(application.Settings().scenes.at(0));
        application.SetDrawsFrames(false);
        application.RunFrame();
        DrawAndWait();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(FirstPicture)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
