/*
 * Enters the components of the small template game, and two of the real game's, in the engine's
 * registry. The template ones get explicit names, which content uses to refer to them. The
 * registration of the game manager also fixes the order of its create and start hooks relative to
 * the interface manager's.
 */
#include "run/snippets/RegisterSnippets.h"

#include "engine/content/Registry.h"
#include "run/snippets/RunnerTriggers.h"
#include "run/snippets/SnippetGame.h"
#include "run/snippets/SnippetScreens.h"

namespace Brackenmill {

void RegisterSnippets(engine::Registry& registry) {
    namespace Snippets = GameTemplate::Snippets;
    using engine::Hook;

    // The manager loads the record that the screens read; they must be listening when it enters the first state.
    registry.Add<Snippets::GameManager>("Snippets.GameManager")
        .Before<Snippets::InterfaceManager>(Hook::Create)
        .After<Snippets::InterfaceManager>(Hook::Start);
    registry.Add<Snippets::InterfaceManager>("Snippets.InterfaceManager");
    registry.Add<Snippets::InputManager>("Snippets.InputManager");
    registry.Add<Snippets::LevelManager>("Snippets.LevelManager");
    registry.Add<Snippets::Library>("Snippets.Library");
    registry.Add<Snippets::SettingsUI>("Snippets.SettingsUI");
    // The registered name starts with `Snippets.` although the class lives in `UIWidget`, so names
    // can't be worked out from namespaces.
    registry.Add<GameTemplate::UIWidget::LevelText>("Snippets.LevelText");

    registry.Add<RunnerTemplate::RunnerBehaviour>("RunnerTemplate.RunnerBehaviour");
    registry.Add<RunnerTemplate::CoinBehaviour>("RunnerTemplate.CoinBehaviour");
    registry.Add<RunnerTemplate::FinishLineBehaviour>("RunnerTemplate.FinishLineBehaviour");
    registry.Add<sablewing::QXJ::RunnerBehaviour>();
    registry.Add<sablewing::QXJ::CoinBehaviour>();
}

}  // namespace Brackenmill
