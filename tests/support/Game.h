#pragma once

#include "common/RegisterShipped.h"
#include "player/Session.h"
#include "run/flow/Data.h"
#include "run/flow/StateManager.h"
#include "support/Ui.h"

namespace support {

/// The whole shipped game, with the scripted player at hand.
///
///     support::Game game;
///     game.session.Boot(7);            // through consent and loading, to the menu of level 7
///     game.PlayUntil(State::WIN);      // the player steers; then the test takes over
///     support::Tap(game, "Collect");
class Game : public TestApp {
public:
    using State = Brackenmill::GameTemplate::State;

    explicit Game(player::Style style = player::Style::good, platform::HeadlessOptions options = {})
        : TestApp(RegisterShipped, options), session(Device(), style, options.seed) {
        engine::App().SetDrawsFrames(false);
        session.countsDraws = false;
    }

    static State CurrentState() { return sablewing::QXJ::StateManager::Instance()->GetState(); }
    static sablewing::QXJ::Data& Saved() { return sablewing::QXJ::Data::Current(); }

    void PlayUntil(State state) {
        session.PlayUntil([state] { return CurrentState() == state; });
    }

    player::Session session;
};

}  // namespace support
