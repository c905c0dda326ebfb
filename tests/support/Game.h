#pragma once

#include "common/RegisterShipped.h"
#include "player/Session.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/flow/Data.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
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
    static sablewing::QXJ::CharacterModel& Runner() { return *sablewing::QXJ::CharacterModel::Instance(); }
    static sablewing::QXJ::CharacterNeckController& Neck() { return Runner().CharacterNeckController(); }
    static engine::Vec3 Feet() { return Runner().Object().Position(); }

    /// Opens the menu of that level, counted from 1.
    void OpenLevel(int level) {
        sablewing::QXJ::GameManager::SetCurrentLevel(level);
        Step(3);
    }

    /// Puts this template in place of the hand-made levels, `count` times over. It shows from the next fresh menu on.
    void ReplaceLevels(std::string yaml, int count) {
        const std::string path = fmt::format("levels/test_{}", ++m_LevelCount);
        AddFile(path + ".yaml", std::move(yaml));
        sablewing::QXJ::Library::Instance()->GetLevels().assign(count, engine::LoadTemplate(path));
    }

    void PlayUntil(State state) {
        session.PlayUntil([state] { return CurrentState() == state; });
    }

    player::Session session;

private:
    int m_LevelCount = 0;
};

}  // namespace support
