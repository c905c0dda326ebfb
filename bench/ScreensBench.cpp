#include <string>

#include <benchmark/benchmark.h>

#include "ShippedGame.h"
#include "engine/render/Graphics.h"
#include "run/flow/GameManager.h"
#include "run/flow/StateManager.h"

namespace {

using namespace sablewing::QXJ;

/// The draws of each screen that a player may open between runs, once its animations have settled.
/// The scripted player opens few of them, so it cannot count them.
void DrawCallsOfEachScreen(benchmark::State& state) {
    ShippedGame game(3);

    const std::pair<const char*, void (GameManager::*)()> screens[] = {
        {"menu", &GameManager::InMenu},
        {"shop", &GameManager::InShop},
        {"settings", &GameManager::InSettings},
        {"chest_room", &GameManager::InChestRoom},
        {"questionnaire", &GameManager::InQuizzUI},
    };
    std::string reached;
    for (auto _ : state) {
        for (const auto& [name, open] : screens) {
            (*GameManager::Instance().*open)();
            for (int frame = 0; frame < 120; ++frame) game.application.RunFrame();
            game.application.Draw();
            state.counters[name] = engine::graphics::Stats().drawCalls;
            reached += std::string(reached.empty() ? "" : " ") +
                       engine::EnumName(Brackenmill::GameTemplate::StateManager::Instance()->GetState());
        }
    }
    // The states that the screens were counted in, to show that each was open.
    state.SetLabel(reached);
}
BENCHMARK(DrawCallsOfEachScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
