/*
 * Drives the template game's states and its levels. The manager loads the record, applies it to
 * the audio, and turns starts, wins and losses into state changes on the hub. The level manager
 * listens for the menu state, and there replaces the level with a copy of the library template
 * that the record's level selects. `Win` raises that level, so the next menu builds the next one.
 */
#include "run/snippets/SnippetGame.h"

#include "core/controls/ControlManager.h"
#include "presentation/audio/AudioManager.h"
#include "run/flow/DataLimits.h"
#include "run/snippets/SnippetScreens.h"

namespace Brackenmill::GameTemplate::Snippets {

using Tarnwell::Controls::ControlManager;

namespace {
constexpr sablewing::QXJ::Limit LEVEL_LIMIT = sablewing::QXJ::LimitOf(&SaveSystem::LevelBasedData::level);
}  // namespace

void GameManager::Describe(engine::TypeInfo<GameManager>& type) {
    type.Base<LevelBasedGameManager>();
    type.Field("m_StartingState", &GameManager::m_StartingState);
    type.Operation("Win", &GameManager::Win);
    type.Operation("Lose", &GameManager::Lose);
    type.AfterLoad(&GameManager::TakeCurrentRecord);
}

void GameManager::TakeCurrentRecord() {
    // Points `data` at the record that is current after a load, without the `Save::Load` that
    // `InitializeData` makes.
    data = SaveSystem::BaseData::GetInstance<SaveSystem::BaseData>().As<Data>();
}

void GameManager::HandleCreate() {
    // The order matters: `InitializeAudio` reads `data->sounds`, so the record has to be loaded by
    // then.
    InitializeGameType(InterfaceManager::Instance());
    InitializeData();
    InitializeControls();
    InitializeAudio();
}

void GameManager::InitializeData() {
    data = SaveSystem::Save::Load<Data>();
}

void GameManager::InitializeControls() {
    ControlManager::Instance().SetExclusiveControllable(m_GameControls);
}

void GameManager::InitializeAudio() {
    Tarnwell::Audio::AudioManager::SetAudioEnabled(data->sounds);
}

void GameManager::Update() {
    ControlManager::Instance().ManualUpdate();
}

void GameManager::InMenu() {
    hasWin = false;
    Hub().ChangeState(State::MENU);
}

void GameManager::InGame() {
    Tarnwell::MobileToolkit::Analytics::TWAnalytics::LogLevelStarted(data->level);
    Hub().ChangeState(State::INGAME);
}

void GameManager::Win() {
    LevelBasedGameManager::Win();
    hasWin = true;
    InWin();
    // The game's own limit: it stops at the last level that a record holds. Only the cheat gets there.
    data->level = LEVEL_LIMIT.Clamp(data->level + 1LL);
    // Raised when the record already holds the next level, not the one just won.
    onWin.Raise();
    canPlay = false;
}

void GameManager::Lose() {
    LevelBasedGameManager::Lose();
    hasWin = false;
    InLose();
    canPlay = false;
}

void GameManager::SetCurrentLevel(int level) {
    if (!Instance()) return;
    // Levels are stored from 0, so a `level` of 3 is stored as 2. The `LL` widens the subtraction,
    // which therefore can't overflow before the clamp.
    Instance()->data->level = LEVEL_LIMIT.Clamp(level - 1LL);
    Instance()->InMenu();
}

void LevelManager::HandleCreate() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &LevelManager::LoadLevel);
}

void LevelManager::LoadLevel(State state) {
    if (state != State::MENU || StateManager::Instance()->previousState == State::SETTINGS) return;
    CleanLevel();
    CreateLevel();
}

void LevelManager::CleanLevel() {
    // Every child: after two entries into the menu in one frame, the first is the level that is already going.
    for (engine::SceneObject* level : m_Parent->Children()) engine::Destroy(level);
}

void LevelManager::CreateLevel() {
    const auto& levels = Library::Instance()->m_Levels;
    // The old level is already cleaned away by now, so an empty library leaves the menu without
    // one.
    if (levels.empty()) return engine::log::Error("[LEVEL MANAGER] There is no levels to load in LIBRARY");
    // A stored record may hold a level below 0.
    const auto count = std::ssize(levels);
    // The remainder of a negative number is negative in C++. With 3 levels, -1 gives -1, then 2
    // after adding the count, and the last template is used; 5 gives 2, then 5, and the second
    // remainder brings it back to 2.
    const auto& level = levels.at(((GameManager::Instance()->data->level % count) + count) % count);
    engine::Instantiate(*level, {m_Parent, Object().Position(), engine::Quat()});
}

}  // namespace Brackenmill::GameTemplate::Snippets
