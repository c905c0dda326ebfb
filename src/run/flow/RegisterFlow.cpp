/*
 * Adds the flow's component types to the engine's registry in a single call. GameManager is the
 * only one with an order attached, and that order is relative to Library: its Create hook comes
 * before Library's, its Start hook after.
 */
#include "run/flow/RegisterFlow.h"

#include "engine/content/Registry.h"
#include "run/flow/CoinWidgets.h"
#include "run/flow/GameManager.h"
#include "run/flow/GameType.h"
#include "run/flow/Library.h"
#include "run/flow/RemoteConfigSetActive.h"
#include "run/flow/RemoteManager.h"
#include "run/flow/RequestConnexion.h"
#include "run/flow/StateManager.h"
#include "run/flow/VibrationManager.h"

namespace sablewing::QXJ {

void RegisterFlow(engine::Registry& registry) {
    // It loads the save record before anybody reads it, and opens the menu once everybody listens.
    registry.Add<GameManager>().Before<Library>(engine::Hook::Create).After<Library>(engine::Hook::Start);
    registry.Add<StateManager>();
    registry.Add<Brackenmill::GameTemplate::GameType>();
    registry.Add<Brackenmill::GameTemplate::StateTemplate>();
    registry.Add<Library>();
    registry.Add<RemoteManager>();
    registry.Add<RemoteConfigSetActive>();
    registry.Add<RequestConnexion>();
    registry.Add<VibrationManager>();
    registry.Add<Brackenmill::UI::Widgets::CoinInstantiator>();
    registry.Add<Brackenmill::UI::Widgets::CoinText>();
}

}  // namespace sablewing::QXJ
