#pragma once

#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/character/MoveLateral.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/level/LevelManager.h"
#include "support/Game.h"

namespace support {

/// The shipped game on a track of the test's own, with a runner that holds its lane.
class Track : public Game {
public:
    using CharacterModel = sablewing::QXJ::CharacterModel;
    using GameManager = sablewing::QXJ::GameManager;

    static constexpr int START_RINGS = 5;

    Track() { session.Boot(3); }

    /// Opens the menu of that level, counted from 1.
    void Open(int level) {
        GameManager::SetCurrentLevel(level);
        Step(3);
    }

    /// Makes `level` a start brick and then these, given as the items of a YAML list.
    void Lay(std::string_view bricks, int level = 3) {
        const std::string path = fmt::format("levels/test_{}", ++m_LevelCount);
        AddFile(path + ".yaml",
                fmt::format("base: templates/game/level\nchildren: [{{name: Bricks, children: [{}]}}]", bricks));
        sablewing::QXJ::Library::Instance()->GetLevels().assign(level, engine::LoadTemplate(path));
        Open(level);
    }

    void StartAt(float x) {
        GameManager::Instance()->InGame();
        Runner().m_MoveLateral->SetTargetLateralPos(x, 0.1f);
    }

    /// Stops early when the run is over.
    void RunTo(float z) {
        EXPECT_TRUE(
            RunUntil([z] { return Runner().Object().Position().z >= z || CurrentState() != State::INGAME; }, 60));
    }

    static CharacterModel& Runner() { return *CharacterModel::Instance(); }
    static int Rings() { return sablewing::QXJ::CharacterNeckController::Instance()->RingCount(); }
    static sablewing::QXJ::LevelManager& Levels() { return *sablewing::QXJ::LevelManager::Instance(); }

private:
    int m_LevelCount = 0;
};

}  // namespace support
