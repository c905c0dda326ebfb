#include <benchmark/benchmark.h>

#include "ShippedGame.h"
#include "engine/render/Graphics.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/flow/GameManager.h"
#include "run/pet/PetNeckController.h"

namespace {

using namespace sablewing::QXJ;

/// A frame of the shipped game, drawing aside, while runner and pet each sway this many rings.
void FrameWithTwoNecks(benchmark::State& state) {
    ShippedGame game(3);
    Data::Current().CurrentSkinPetID = 0;
    GameManager::Instance()->InShop();
    GameManager::Instance()->InMenu();

    CharacterModel& runner = *CharacterModel::Instance();
    runner.CharacterNeckController().SetRingCount(static_cast<int>(state.range(0)), false, true, true);
    for (int frame = 0; frame < 60; ++frame) game.application.RunFrame();
    for (auto _ : state) {
        runner.Object().SetPosition({std::sin(engine::Time::Now() * 3), 0, 0});
        game.application.RunFrame();
    }
    // The draws of one frame, which must not grow with the ring count.
    game.application.Draw();
    state.counters["draw_calls"] = engine::graphics::Stats().drawCalls;
    state.counters["triangles"] = engine::graphics::Stats().triangles;
    state.counters["pet_rings"] = PetNeckController::Instance() ? PetNeckController::Instance()->RingCount() : -1;
}
BENCHMARK(FrameWithTwoNecks)->Arg(60)->Arg(1500)->Unit(benchmark::kMillisecond);

}  // namespace
