#pragma once

#include <memory>

#include "core/base/Singletons.h"
#include "core/save/Save.h"
#include "engine/host/Application.h"
#include "engine/storage/Preferences.h"
#include "run/flow/Coins.h"
#include "run/flow/GameType.h"
#include "run/flow/StateManager.h"
#include "services/analytics/TWAnalytics.h"

namespace Brackenmill::GameTemplate {

/// Stores the save record whenever the application pauses, resumes or quits.
template <class Manager, class Record>
class BaseGameManager : public Tarnwell::Core::Singletons::SceneSingleton<Manager> {
public:
    /// Stored with the coins that are still flying to the counter.
    void PrepareSaveAndStore() {
        auto& record = SaveSystem::BaseData::Instance();
        record.version = engine::App().Version();
        const int landed = std::exchange(record.coins, Coins::Kept());
        SaveSystem::Save::Store(record, SaveSystem::Save::KEYNAME);
        record.coins = landed;
    }

    /// Stores the record and writes the preferences out at once: a window can keep its focus for many levels, and a
    /// kill would lose them all.
    void SaveNow() {
        PrepareSaveAndStore();
        engine::Prefs().Flush();
    }

    /// `SaveNow` at the end of the frame, once however often it is asked for in it.
    void RequestSave() {
        if (!m_PendingSave.IsRunning()) m_PendingSave = this->StartRoutine(SaveAtEndOfFrame());
    }

private:
    engine::Routine SaveAtEndOfFrame() {
        co_await engine::EndOfFrame();
        SaveNow();
    }

    engine::RoutineHandle m_PendingSave;

    void HandlePause(bool) override { PrepareSaveAndStore(); }
    void HandleQuit() override { PrepareSaveAndStore(); }
};

/// The flow of a game that is played level by level.
template <class Manager, class Record>
class LevelBasedGameManager : public BaseGameManager<Manager, Record> {
public:
    static void Describe(engine::TypeInfo<LevelBasedGameManager>& type) {
        type.Field("UI_Parent", &LevelBasedGameManager::UI_Parent);
        type.Field("gameType", &LevelBasedGameManager::gameType);
        type.Field("m_CoinPerWin", &LevelBasedGameManager::m_CoinPerWin);
    }

    virtual void InMenu() {}
    virtual void InGame() {}
    virtual void InWin() {}
    virtual void InLose() {}
    virtual void InSettings() {}
    virtual void Win() { Tarnwell::MobileToolkit::Analytics::TWAnalytics::LogLevelSuccess(data->level); }
    virtual void Lose() { Tarnwell::MobileToolkit::Analytics::TWAnalytics::LogLevelFailed(data->level); }

    const std::shared_ptr<GameType>& GetGameType() const { return gameType; }
    State GetState() const { return Hub().currentState; }
    void CanPlay(bool value) { canPlay = value; }
    bool GetCanPlay() const { return canPlay; }
    bool HasWin() const { return hasWin; }
    void SetHasWin(bool value) { hasWin = value; }

    engine::Ref<Record> data;  ///< The save record, from the manager's creation on.
    engine::Ref<engine::SceneObject> UI_Parent;
    std::shared_ptr<GameType> gameType;
    bool hasWin = false;     ///< From a win until the next menu or loss.
    bool canPlay = false;    ///< Cleared by a win and by a loss.
    int m_CoinPerWin = 100;  ///< Paid by the template's own win screen.
    engine::Event<> onWin;   ///< After the level number has grown.
    engine::Event<> onLose;

protected:
    /// Binds the game type to the scene's hub and to a screen manager.
    void InitializeGameType(engine::Ref<IUILoader> screens) {
        if (gameType) {
            gameType->Init(StateManager::Instance(), screens);
        } else {
            engine::log::Error("No gameType is defined in GameManager ! ");
        }
    }

    /// Throws without a game type.
    StateManager& Hub() const { return *engine::Ref<GameType>(gameType.get())->m_StateManager; }
};

}  // namespace Brackenmill::GameTemplate
