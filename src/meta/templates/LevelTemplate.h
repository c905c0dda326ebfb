#pragma once

#include "meta/templates/BaseAdDisplayer.h"
#include "meta/templates/BaseCanvas.h"
#include "meta/templates/BaseDataManager.h"
#include "meta/templates/BaseRateTheApp.h"

/// The bases of a host game that is played level by level.
namespace Tarnwell::Templates::Level {

class BaseData_Level : public Core::BaseData {
public:
    /// Throws unless the current record is a level record.
    static BaseData_Level& Instance() { return dynamic_cast<BaseData_Level&>(BaseData::Instance()); }

    void ListFields(RecordFields& fields) override;

    int Level = 0;  ///< How many have been passed.

protected:
    BaseData_Level() = default;
};

class BaseDataManager_Level : public Core::BaseDataManager {
public:
    static engine::Ref<BaseDataManager_Level> Instance() { return _Instance().As<BaseDataManager_Level>(); }

    BaseData_Level& Data() const { return BaseData_Level::Instance(); }
    int CurrentLevel() const { return Data().Level; }

    void NextLevel() { OnLevelChanged.Raise(++Data().Level); }
    /// Also below 0.
    void PreviousLevel() { OnLevelChanged.Raise(--Data().Level); }

    engine::Event<int> OnLevelChanged;
};

/// Starts, wins and loses levels, with their analytics.
class BaseGameManager_Level : public Core::BaseGameManager {
public:
    static void Describe(engine::TypeInfo<BaseGameManager_Level>& type);

    static engine::Ref<BaseGameManager_Level> Instance() { return _Instance().As<BaseGameManager_Level>(); }

    void InMenu() override;
    void InGame() override;
    /// Those who hear of the state WIN still read the level that was won; those who hear `OnWin`, the next.
    virtual void Win(std::optional<int> score = {}, const std::string& progressionPhase = {});
    virtual void Lose();

    /// These change the state and nothing else.
    void InWin() { ChangeState(Core::State::WIN); }
    void InLose() { ChangeState(Core::State::LOSE); }

    int CoinsPerWin() const { return m_CoinsPerWin; }
    bool HasWon() const { return m_HasWon; }
    void SetHasWon(bool hasWon) { m_HasWon = hasWon; }

    engine::Event<> OnWin;
    engine::Event<> OnLose;

protected:
    BaseGameManager_Level() = default;

private:
    void WinWithoutScore() { Win(); }

    int m_CoinsPerWin = 100;  ///< For the host to pay.
    bool m_HasWon = false;
};

class BaseInterfaceManager_Level : public Core::BaseInterfaceManager {
public:
    static void Describe(engine::TypeInfo<BaseInterfaceManager_Level>& type);

protected:
    engine::Ref<Core::BaseCanvas> m_CNV_WIN;
    engine::Ref<Core::BaseCanvas> m_CNV_LOSE;
    engine::Ref<Core::BaseCanvas> m_CNV_LEVEL;
};

/// Spares the first levels their ads.
class AdDisplayer final : public Core::BaseAdDisplayer {
public:
    static void Describe(engine::TypeInfo<AdDisplayer>& type);

private:
    bool CanShowAd() const override { return BaseData_Level::Instance().Level > m_LevelIndexBeforeFirstAd; }

    int m_LevelIndexBeforeFirstAd = 1;
};

/// Asks at one level. A session that starts on that level or later never asks.
class BaseRateTheApp_Level : public Core::BaseRateTheApp {
public:
    static void Describe(engine::TypeInfo<BaseRateTheApp_Level>& type);

protected:
    bool ShouldDestroy() const override { return BaseData_Level::Instance().Level >= m_RateLevel - 1; }
    bool ShouldPromptRateDialog() const override { return BaseData_Level::Instance().Level == m_RateLevel - 1; }

private:
    int m_RateLevel = 5;  ///< Counted from 1.
};

}  // namespace Tarnwell::Templates::Level
