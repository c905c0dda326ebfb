/*
 * Drives the game from the menu to the end of each level and decides when the record is written.
 * HandleCreate binds the state hub and loads the record, which nearly everything after it relies
 * on; Start then opens the menu. Screen changes go through Enter, while Win and Lose set the
 * flags, change the state and save, in an order that state handlers and event listeners depend on.
 * The static methods change the same record from outside.
 */
#include "run/flow/GameManager.h"

#include "core/controls/ControlManager.h"
#include "core/controls/SimpleGameControls.h"
#include "core/haptics/HapticsManager.h"
#include "engine/tween/Tween.h"
#include "meta/currency/CoinManager.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/screens/InterfaceManager.h"
#include "presentation/audio/AudioManager.h"
#include "run/character/CharacterNeckController.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/DataLimits.h"
#include "run/flow/DataRepair.h"
#include "run/flow/Library.h"
#include "run/pet/PetModel.h"
#include "services/ads/AdManager.h"
#include "services/native/VQJNative.h"

namespace sablewing::QXJ {

using Tarnwell::Audio::AudioManager;
using Tarnwell::Controls::ControlManager;
using Tarnwell::MobileToolkit::Ads::AdManager;
using Tarnwell::MobileToolkit::Ads::AdType;
namespace TWAnalytics = Tarnwell::MobileToolkit::Analytics::TWAnalytics;

namespace {

/// Stops at the last level that a record holds. Only a cheat gets there.
int NextLevel(int level) {
    // The sum is made as a long long, so that the highest int cannot overflow before it is
    // clamped.
    return LimitOf(&Data::level).Clamp(level + 1LL);
}

constexpr int SKIN_COUNT = 6;
/// A wave up a long neck starts tweens by the hundred.
constexpr int TWEEN_CAPACITY = 2000;
constexpr int SEQUENCE_CAPACITY = 780;
/// Levels from one request for a rating to the next.
constexpr int RATE_DIALOG_PERIOD = 5;
/// Seconds that the coins wait for the win screen to settle.
constexpr float COIN_BURST_DELAY = 0.5f;

// Locks as well as unlocks: with a count of 2, the first two of six become unlocked and the other
// four locked. The length stays the same, so a larger count just unlocks everything.
void UnlockFirst(std::vector<bool>& unlocked, int count) {
    for (int i = 0; i < std::ssize(unlocked); ++i) unlocked[i] = i < count;
}

/// A stored list stays as it is, whatever its length.
void FillIfEmpty(std::vector<bool>& unlocked, int freeSkins) {
    if (!unlocked.empty()) return;
    unlocked.resize(SKIN_COUNT);
    UnlockFirst(unlocked, freeSkins);
}

}  // namespace

// Both are defined here because destroying the unique_ptr needs the full type of
// SimpleGameControls, which the header only declares.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Describe(engine::TypeInfo<GameManager>& type) {
    type.Base<LevelBasedGameManager>();
    type.Field("m_MinTimeBetweenFullScreenAds", &GameManager::m_MinTimeBetweenFullScreenAds);
    type.Field("m_MaxTimeBetweenFullScreenAds", &GameManager::m_MaxTimeBetweenFullScreenAds);
}

void GameManager::HandleCreate() {
    // Comes first because Hub() throws until the game type is there, and every screen change uses
    // the hub.
    InitializeGameType(InterfaceManager::Instance());

    data = LoadRepairedData();
    // A new record owns the first character skin and the first ring skin, but no pet.
    FillIfEmpty(data->CharacterSkinsUnlocked, 1);
    FillIfEmpty(data->RingSkinsUnlocked, 1);
    FillIfEmpty(data->PetSkinsUnlocked, 0);

    m_GameControls = std::make_unique<Tarnwell::Controls::SimpleGameControls>();
    // Only a bare pointer is handed over; m_GameControls owns the controls and keeps them alive as
    // long as this manager.
    ControlManager::Instance().SetExclusiveControllable(m_GameControls.get());
    engine::tween::Reserve(TWEEN_CAPACITY, SEQUENCE_CAPACITY);

    AudioManager::SetAudioEnabled(data->sounds);
    Tarnwell::Haptics::HapticsManager::SetHapticsEnabled(data->vibrations);
}

// Needs HandleCreate to have run, for the hub that InMenu uses and the record that the ad routine
// reads.
void GameManager::Start() {
    InMenu();
    ManageTimeBetweenFullScreenAds();
}

void GameManager::Update() {
    ControlManager::Instance().ManualUpdate();
}

void GameManager::InMenu() {
    // Cleared before the state changes, so that the menu's handlers no longer see a win.
    hasWin = false;
    Enter(State::MENU);
}

void GameManager::InGame() {
    TWAnalytics::LogLevelStarted(data->level);
    Enter(State::INGAME);
}

void GameManager::InWin() {
    Enter(State::WIN);
}

void GameManager::InLose() {
    Enter(State::LOSE);
}

void GameManager::InSettings() {
    Enter(State::SETTINGS);
}

void GameManager::InShop() {
    Enter(State::SKIN);
}

void GameManager::InChestRoom() {
    Enter(State::CHEST_ROOM);
}

void GameManager::InQuizzUI() {
    Enter(State::QUIZZ_UI);
}

void GameManager::Enter(State state) {
    // Read before ChangeState, which replaces it. Entering the same screen again does not save.
    const State left = Hub().currentState;
    Hub().ChangeState(state);
    // What was bought or opened there is kept at once, as a level's end is.
    if ((left == State::SKIN || left == State::CHEST_ROOM) && state != left) SaveNow();
}

bool GameManager::IsInMainMenu() const {
    const StateManager& hub = Hub();
    return hub.currentState == State::MENU && hub.previousState != State::SKIN && hub.previousState != State::SETTINGS;
}

void GameManager::Win() {
    // The template runner's game copy wins with this too, in a scene that need not hold the game's character.
    const auto neck = CharacterNeckController::Instance();
    // Without a neck controller the win is logged with no ring count.
    TWAnalytics::LogLevelSuccess(data->level, neck ? std::optional(neck->RingCount()) : std::nullopt);
    // Set before InWin, so that the handlers of the win state already find it.
    hasWin = true;
    InWin();
    // From a stored level of 4, the win handlers above still read 4, while onWin listeners and
    // everything below read 5. That 5 is also what brings up the rating dialog, being a multiple
    // of RATE_DIALOG_PERIOD.
    data->level = NextLevel(data->level);
    onWin.Raise();
    canPlay = false;
    AudioManager::Play(AudioEvents::Win);
    AudioManager::Play(AudioEvents::Applause);

    const Library& library = *Library::Instance();
    if (!library.m_AdAfterNextButton)
        Invoke("ShowInterstitialAds", library.m_ShowAdsDelay, [this] { ShowInterstitialAds(); });
    if (data->level % RATE_DIALOG_PERIOD == 0) Tarnwell::MobileToolkit::Native::VQJNative::Dialogs().ShowRateDialog();
    // Saving comes last, so that the record holds the new level and whatever the handlers and
    // listeners changed before it.
    SaveNow();
}

// The base class logs the failed level. The level number stays, so the same level comes again.
void GameManager::Lose() {
    LevelBasedGameManager::Lose();
    hasWin = false;
    InLose();
    canPlay = false;
    AudioManager::Play(AudioEvents::Lose);
    SaveNow();
}

// Neither changes the state nor raises onWin; it only moves the number on and saves.
void GameManager::Skip() {
    data->level = NextLevel(data->level);
    SaveNow();
}

void GameManager::AddKey(int addValue) {
    data->AddKey(addValue);
    OnKeyCountUpdated.Raise();
}

void GameManager::RemoveKey(int removeValue) {
    data->RemoveKey(removeValue);
    OnKeyCountUpdated.Raise();
}

// Win calls this after raising the level, so the comparison is with the level to come.
void GameManager::ShowInterstitialAds() {
    if (data->level >= Library::Instance()->m_LevelBeforeFirstAd) AdManager::ShowAd(AdType::Interstitial);
}

void GameManager::ManageTimeBetweenFullScreenAds() {
    StartRoutine(CO_ManageTimeBetweenFullScreenAds());
}

engine::Routine GameManager::CO_ManageTimeBetweenFullScreenAds() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // Judged before the wait for the ad manager, so a level change during that wait has no effect
    // on the choice. With m_LevelBeforeFirstAd at 3, stored levels 0 to 2 take the minimum time
    // and 3 takes the maximum.
    const bool beforeFirstAd = data->level < Library::Instance()->m_LevelBeforeFirstAd;
    while (!AdManager::IsInitialized()) co_await engine::NextFrame();
    AdManager::SetMaxTimeBetweenFullScreenAds(beforeFirstAd ? m_MinTimeBetweenFullScreenAds
                                                            : m_MaxTimeBetweenFullScreenAds);
}

engine::Routine GameManager::C_InstantiateCoin(int gemGained) {
    // An appear delay of 1 second makes the burst start after 1.5 seconds.
    co_await engine::Seconds(Library::Instance()->m_InterfaceWinAppearDelay + COIN_BURST_DELAY);
    CurrenciesManager::Instance()->m_CoinManager->InstantiateCurrency(gemGained, CoinManager::SpawnCoinType::Huge,
                                                                      true);
}

// The record counts from 0, so level 1 is stored as 0; an argument of 0 or less is clamped to 0
// too.
void GameManager::SetCurrentLevel(int level) {
    if (!Instance()) return;
    Instance()->data->level = LimitOf(&Data::level).Clamp(level - 1LL);
    Instance()->InMenu();
}

void GameManager::SetKeyCount(int keyCount) {
    if (!Instance()) return;
    Instance()->data->KeyCount = LimitOf(&Data::KeyCount).Clamp(keyCount);
    Instance()->OnKeyCountUpdated.Raise();
}

void GameManager::SetBodySkinUnlock(int unlockCount) {
    if (!Instance()) return;
    UnlockFirst(Instance()->data->CharacterSkinsUnlocked, unlockCount);
    // Back to the first skin, since the one in use may just have been locked.
    Instance()->data->CurrentSkinCharacterID = 0;
    OnBodySkinUpdated.Raise();
}

void GameManager::SetNeckSkinUnlock(int unlockCount) {
    if (!Instance()) return;
    UnlockFirst(Instance()->data->RingSkinsUnlocked, unlockCount);
    Instance()->data->CurrentSkinRingID = 0;
    OnNeckSkinUpdated.Raise();
}

// An argument of 1 is stored as 0, and 0 as -1, the record's value for none.
void GameManager::SetObjectiveReached(int objectiveIndex) {
    if (Instance())
        Instance()->data->SizeObjectiveReached = LimitOf(&Data::SizeObjectiveReached).Clamp(objectiveIndex - 1LL);
}

void GameManager::SetPetID(int unlockCount) {
    if (!Instance()) return;
    if (const auto pet = PetModel::Instance()) pet->SetLock(true);
    UnlockFirst(Instance()->data->PetSkinsUnlocked, unlockCount);
    // No pet stays selected, since the list has just been rewritten. The menu is entered before
    // the listeners hear of the change.
    Instance()->data->CurrentSkinPetID = Data::NO_PET;
    Instance()->InMenu();
    OnPetSkinUpdated.Raise();
}

}  // namespace sablewing::QXJ
