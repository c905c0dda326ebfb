/*
 * Carries a level from start to result and keeps the record, the game state and the analytics in
 * step. BaseGameManager_Level logs the level it reads from the BaseData_Level record, changes the
 * state and, on a win, has BaseDataManager_Level advance the level before OnWin goes out. The
 * Describe functions hand fields and operations to the engine's type description under string
 * names.
 */
#include "meta/templates/LevelTemplate.h"

#include "services/analytics/TWAnalytics.h"

namespace Tarnwell::Templates::Level {

namespace TWAnalytics = MobileToolkit::Analytics::TWAnalytics;

void BaseData_Level::ListFields(RecordFields& fields) {
    BaseData::ListFields(fields);
    fields.Field("Level", Level);
}

void BaseGameManager_Level::Describe(engine::TypeInfo<BaseGameManager_Level>& type) {
    type.Base<BaseGameManager>();
    type.Field("m_CoinsPerWin", &BaseGameManager_Level::m_CoinsPerWin);
    // A pointer to Win would not carry its default arguments, so the operation goes through a
    // wrapper that takes none.
    type.Operation("Win", &BaseGameManager_Level::WinWithoutScore);
    type.Operation("Lose", &BaseGameManager_Level::Lose);
}

void BaseGameManager_Level::InMenu() {
    m_HasWon = false;
    BaseGameManager::InMenu();
}

void BaseGameManager_Level::InGame() {
    TWAnalytics::LogLevelStarted(BaseData_Level::Instance().Level);
    SetCanPlay(true);
    BaseGameManager::InGame();
}

// With Level at 4, the log and the listeners of WIN get 4; then NextLevel makes it 5 and raises
// OnLevelChanged, ahead of OnWin. m_HasWon is set before the state change, so those listeners
// already read true.
void BaseGameManager_Level::Win(std::optional<int> score, const std::string& progressionPhase) {
    TWAnalytics::LogLevelSuccess(BaseData_Level::Instance().Level, score, progressionPhase);
    m_HasWon = true;
    InWin();
    BaseDataManager_Level::Instance()->NextLevel();
    OnWin.Raise();
    SetCanPlay(false);
}

// Level stays as it is, so a retry logs the same number again.
void BaseGameManager_Level::Lose() {
    TWAnalytics::LogLevelFailed(BaseData_Level::Instance().Level);
    m_HasWon = false;
    InLose();
    OnLose.Raise();
    SetCanPlay(false);
}

void BaseInterfaceManager_Level::Describe(engine::TypeInfo<BaseInterfaceManager_Level>& type) {
    type.Base<BaseInterfaceManager>();
    type.Field("m_CNV_WIN", &BaseInterfaceManager_Level::m_CNV_WIN);
    type.Field("m_CNV_LOSE", &BaseInterfaceManager_Level::m_CNV_LOSE);
    type.Field("m_CNV_LEVEL", &BaseInterfaceManager_Level::m_CNV_LEVEL);
}

void AdDisplayer::Describe(engine::TypeInfo<AdDisplayer>& type) {
    type.Base<BaseAdDisplayer>();
    type.Field("m_LevelIndexBeforeFirstAd", &AdDisplayer::m_LevelIndexBeforeFirstAd);
}

void BaseRateTheApp_Level::Describe(engine::TypeInfo<BaseRateTheApp_Level>& type) {
    type.Base<BaseRateTheApp>();
    type.Field("m_RateLevel", &BaseRateTheApp_Level::m_RateLevel);
}

}  // namespace Tarnwell::Templates::Level
