#include <array>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "ShippedGame.h"
#include "engine/render/Graphics.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/flow/GameManager.h"
#include "run/pet/PetNeckController.h"

namespace {

using namespace sablewing::QXJ;
using engine::Quat;
using engine::Vec3;

/// Of this thread alone, as the benchmarks count.
double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The arithmetic of a swaying neck alone, over plain arrays: for each ring three smoothings of a world-space
/// velocity, one normalisation and one look rotation. No frame of the game can sway its necks for less.
class PlainNeck {
public:
    explicit PlainNeck(int rings) : m_Rest(rings), m_Places(rings), m_Velocities(rings), m_Turns(rings) {
        for (int i = 0; i < rings; ++i) m_Rest[i] = m_Places[i] = {0, 0.3f * static_cast<float>(i + 1), 0};
    }

    void Sway(const Vec3& origin, const glm::mat3& axes, float delta) {
        // The runner's dampings; the one that is off is smoothed all the same, as the neck does.
        constexpr std::array<std::array<float, 2>, 3> DAMPINGS{{{0.02f, 0.15f}, {0, 0}, {0.008f, 0.15f}}};
        Vec3 previous = origin;
        for (std::size_t i = 0; i < m_Places.size(); ++i) {
            const Vec3 current = m_Places[i];
            const Vec3 target = origin + axes * m_Rest[i];
            Vec3 position{0};
            for (int axis = 0; axis < 3; ++axis) {
                const auto [factor, growth] = DAMPINGS[axis];
                const float time = factor * (growth * static_cast<float>(i) + 1);
                const Vec3 goal = axes[axis] * glm::dot(target, axes[axis]);
                const Vec3 smoothed = engine::SmoothDamp(axes[axis] * glm::dot(current, axes[axis]), goal,
                                                         m_Velocities[i][axis], time, delta);
                position += factor > 0 ? smoothed : goal;
            }
            const Vec3 up = engine::Normalized(position - previous);
            m_Places[i] = position;
            m_Turns[i] = engine::LookRotation(glm::cross(axes[0], up), up);
            previous = position;
        }
        benchmark::DoNotOptimize(m_Turns.data());
    }

private:
    std::vector<Vec3> m_Rest;
    std::vector<Vec3> m_Places;
    std::vector<std::array<Vec3, 3>> m_Velocities;
    std::vector<Quat> m_Turns;
};

/// Two such necks, runner's and pet's, swayed through one frame at 60 frames a second.
struct PlainNecks {
    PlainNecks(int runnerRings, int petRings) : runner(runnerRings), pet(petRings) {}

    /// As in `FrameWithTwoNecks`: the runner stands facing forward and sways from side to side.
    void Sway() {
        constexpr float DELTA = 1.0f / 60;
        const Vec3 origin(std::sin(static_cast<float>(++frame) * DELTA * 3), 0, 0);
        const glm::mat3 axes(1);
        runner.Sway(origin, axes, DELTA);
        pet.Sway(origin + Vec3(1, 0, 0), axes, DELTA);
    }

    /// Processor seconds of one sway, over this many.
    double SecondsOfOne(int sways) {
        const double start = ProcessorSeconds();
        for (int sway = 0; sway < sways; ++sway) Sway();
        return (ProcessorSeconds() - start) / sways;
    }

    PlainNeck runner;
    PlainNeck pet;
    int frame = 0;
};

/// The floor under `FrameWithTwoNecks`: its necks' arithmetic without the game around it.
void NecksOverPlainArrays(benchmark::State& state) {
    const int rings = static_cast<int>(state.range(0));
    PlainNecks necks(rings, rings);
    for (auto _ : state) necks.Sway();
}
BENCHMARK(NecksOverPlainArrays)->Arg(60)->Arg(1500)->Unit(benchmark::kMillisecond);

/// A frame of the shipped game, drawing aside, while runner and pet each sway this many rings. `floor_ratio` is its
/// time over that of `NecksOverPlainArrays` for the same rings, measured in the same run.
void FrameWithTwoNecks(benchmark::State& state) {
    ShippedGame game(3);
    Data::Current().CurrentSkinPetID = 0;
    GameManager::Instance()->InShop();
    GameManager::Instance()->InMenu();

    CharacterModel& runner = *CharacterModel::Instance();
    runner.CharacterNeckController().SetRingCount(static_cast<int>(state.range(0)), false, true, true);
    for (int frame = 0; frame < 60; ++frame) game.application.RunFrame();
    const double start = ProcessorSeconds();
    for (auto _ : state) {
        runner.Object().SetPosition({std::sin(engine::Time::Now() * 3), 0, 0});
        game.application.RunFrame();
    }
    const double frameSeconds = (ProcessorSeconds() - start) / static_cast<double>(state.iterations());
    const auto pet = PetNeckController::Instance();
    PlainNecks necks(runner.CharacterNeckController().RingCount(), pet ? pet->RingCount() : 0);
    necks.SecondsOfOne(20);
    state.counters["floor_ratio"] = frameSeconds / necks.SecondsOfOne(static_cast<int>(state.iterations()));
    // The draws of one frame, which must not grow with the ring count.
    game.application.Draw();
    state.counters["draw_calls"] = engine::graphics::Stats().drawCalls;
    state.counters["triangles"] = engine::graphics::Stats().triangles;
    state.counters["pet_rings"] = PetNeckController::Instance() ? PetNeckController::Instance()->RingCount() : -1;
}
BENCHMARK(FrameWithTwoNecks)->Arg(60)->Arg(1500)->Unit(benchmark::kMillisecond);

}  // namespace
