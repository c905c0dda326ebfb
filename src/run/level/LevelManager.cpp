/*
 * Reacts to game state changes to replace the level, collect the run's tally and drive the fog.
 * Reaching the main menu clears the old level and schedules CreateLevel, which seeds the layout
 * generator, takes a hand-made or generated level and then raises OnInstanciateLevel. Ring and
 * diamond events are followed from INGAME until the run is won, lost or left for the menu. The
 * bonus and key rules are static and work from the saved level index alone, apart from the key
 * flag.
 */
#include "run/level/LevelManager.h"

#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/elements/Diamond.h"
#include "run/elements/Key.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/level/LevelCreator.h"
#include "run/level/LevelInfo.h"

namespace sablewing::QXJ {

using engine::RenderSettings;

namespace {

// Names the delayed call, so that a pending one can be cancelled before another is scheduled.
constexpr const char* CREATE_LEVEL = "CreateLevel";
/// Seconds. The old level goes at the end of the frame, and its runner must be gone before the next one comes.
constexpr float CREATE_LEVEL_DELAY = 0.01f;
// Shared by both fog tweens, so that one Kill covers the pair.
constexpr const char* FOG_TWEEN_ID = "EndLevelFog";
constexpr float END_LEVEL_FOG_DISTANCE = 200;
/// How far before the finish the cheat sets the runner down.
constexpr float CHEAT_RUN_UP = 5;

}  // namespace

void LevelManager::Describe(engine::TypeInfo<LevelManager>& type) {
    type.Field("m_Parent", &LevelManager::m_Parent);
    type.Field("m_LevelMainCreator", &LevelManager::m_LevelMainCreator);
    type.Field("m_LevelBonusCreator", &LevelManager::m_LevelBonusCreator);
}

void LevelManager::HandleCreate() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &LevelManager::StateManager_UpdateStateChange);
    CameraManager::OnEndLevelTransitionEnd.Subscribe(this, &LevelManager::CameraManagerOnEndLevelTransitionEnd);
    Key::OnRecoverKey.Subscribe(this, &LevelManager::Key_OnRecoverKey);
    // The scene's own fog distances are kept before a tween changes them, because ResetFog
    // restores these values.
    m_FogStartDistance = RenderSettings::Current().fogStart;
    m_FogEndDistance = RenderSettings::Current().fogEnd;
}

void LevelManager::StateManager_UpdateStateChange(State state) {
    if (GameManager::Instance()->IsInMainMenu()) {
        RemoveListeners();
        ResetFog();
        CleanLevel();
        m_RingRecoltedCount = 0;
        m_DiamondRecoltedCount = 0;
        m_FinalMultiplier = 1;
        // Two menu changes in quick succession would otherwise each build a level, and the first
        // would be left behind when m_Level is overwritten.
        CancelInvoke(CREATE_LEVEL);
        Invoke(CREATE_LEVEL, CREATE_LEVEL_DELAY, [this] { CreateLevel(); });
    } else if (state == State::INGAME) {
        CharacterNeckController::Instance()->OnRingNeckChanged.Subscribe(
            this, &LevelManager::NeckController_OnRingNeckChanged);
        Diamond::OnCollected.Subscribe(this, &LevelManager::Diamond_OnCollected);
    } else if (state == State::WIN || state == State::LOSE) {
        // A win clears the flag so that a later key level asks for its key again. A loss keeps it,
        // so a retry does not offer the same key twice.
        if (state == State::WIN) Data::Current().KeyRecovered = false;
        RemoveListeners();
    }
}

void LevelManager::RemoveListeners() {
    // This also runs on the way into the main menu, when there may be no neck controller.
    if (const auto neck = CharacterNeckController::Instance()) neck->OnRingNeckChanged.UnsubscribeAll(this);
    Diamond::OnCollected.UnsubscribeAll(this);
}

void LevelManager::CleanLevel() {
    // The reference is emptied at once, so HasLevel is false until CreateLevel has run.
    engine::Destroy(std::exchange(m_Level, nullptr));
}

void LevelManager::CreateLevel() {
    const auto& handMade = Library::Instance()->GetLevels();
    if (handMade.empty()) {
        engine::log::Error("[LEVEL MANAGER] There is no levels to load in LIBRARY");
        return;
    }

    const auto seed = static_cast<std::uint32_t>(Data::Current().level) + 1;
    // Seeding comes before any brick is made, since the layout draws from this generator. The same
    // saved level thus starts from the same seed: index 0 uses seed 1.
    m_LehmerRandom.SetSeed(seed);
    // The seed doubles as the level number counted from 1. With 10 hand-made levels, index 9 gives
    // 10 and still uses the last of them, while index 10 gives 11 and is generated.
    if (handMade.size() < seed) {
        m_Level = (InBonusLevel(false) ? m_LevelBonusCreator : m_LevelMainCreator)->CreateNewLevel();
        m_Level->SetParent(m_Parent);
        m_LevelInfo = m_Level->GetComponent<LevelInfo>();
        m_LevelInfo->ComputeTotalRightRingCount();
    } else {
        // A hand-made level keeps the count that it was authored with.
        m_Level = engine::Instantiate(
            GetLevel(), {.parent = m_Parent, .position = Object().Position(), .rotation = engine::Quat()});
        m_LevelInfo = m_Level->GetComponent<LevelInfo>();
    }
    // Raised last, so that listeners find m_Level and m_LevelInfo already set.
    OnInstanciateLevel.Raise();
}

const engine::SceneObject& LevelManager::GetLevel() {
    const auto& levels = Library::Instance()->GetLevels();
    // The maximum avoids a division by zero for an empty library; at() then throws instead.
    return *levels.at(Data::Current().level % std::max<std::size_t>(levels.size(), 1));
}

void LevelManager::ReplaceByTutorialLevel() {
    Library& library = *Library::Instance();
    auto& levels = library.GetLevels();
    // The shorter list sets the number copied, so the library's list never grows.
    std::copy_n(library.m_TutorialLevels.begin(), std::min(library.m_TutorialLevels.size(), levels.size()),
                levels.begin());
}

int LevelManager::GetTotalRingCountInCurrentLevel() const {
    return CharacterNeckController::Instance()->RingCount() + m_LevelInfo->RightRingCount();
}

bool LevelManager::IsBonusLevel(int index, bool duringWinScreen) {
    // Index 4 is level 5, a bonus level. On its win screen the saved index is already 5, so
    // nothing is added and the answer stays the same. The long long terms keep the largest index
    // from overflowing.
    return (index + (duringWinScreen ? 0LL : 1LL)) % BONUS_LEVEL_PERIOD == 0;
}

bool LevelManager::InBonusLevel(bool duringWinScreen) {
    return IsBonusLevel(Data::Current().level, duringWinScreen);
}

bool LevelManager::IsKeyLevel(int index, bool checkNeedKey) {
    if (checkNeedKey && !NeedKey()) return false;
    const long long number = index + 1LL;
    // Index 0 is level 1, which ends in a key digit but lies below START_KEY_LEVEL. Index 10 is
    // level 11 and passes both tests.
    return number >= START_KEY_LEVEL && std::find(KEY_LEVEL.begin(), KEY_LEVEL.end(), number % 10) != KEY_LEVEL.end();
}

bool LevelManager::InKeyLevel(bool checkNeedKey) {
    return IsKeyLevel(Data::Current().level, checkNeedKey);
}

bool LevelManager::NeedKey() {
    return !Data::Current().KeyRecovered;
}

void LevelManager::GoToTheEnd(bool action) {
    const auto info = LevelInfo::Instance();
    if (!action || !info) return;
    CharacterModel::Instance()->Object().SetPosition(info->EndPoint()->Position() - engine::FORWARD * CHEAT_RUN_UP);
}

void LevelManager::ResetFog() {
    // The tweens are stopped first, or they would go on overwriting the restored distances.
    engine::tween::Kill(FOG_TWEEN_ID);
    RenderSettings::Current().fogStart = m_FogStartDistance;
    RenderSettings::Current().fogEnd = m_FogEndDistance;
    RenderSettings::Current().fog = true;
}

void LevelManager::CameraManagerOnEndLevelTransitionEnd() {
    const auto pushBack = [this](float& distance) {
        return engine::tween::Field(*this, distance, END_LEVEL_FOG_DISTANCE, FOG_TRANSITION_DURATION)
            .Named(FOG_TWEEN_ID);
    };
    // Both tweens last equally long, so fog is switched off when the start distance has arrived.
    pushBack(RenderSettings::Current().fogStart).WhenCompleted([] { RenderSettings::Current().fog = false; });
    pushBack(RenderSettings::Current().fogEnd);
}

void LevelManager::Key_OnRecoverKey() {
    Data::Current().KeyRecovered = true;
}

void LevelManager::NeckController_OnRingNeckChanged(const RingNeckChange& change) {
    // The event carries the full count, so it replaces the old one, whereas diamond values are
    // added up.
    m_RingRecoltedCount = change.ringCount;
}

void LevelManager::Diamond_OnCollected(int value) {
    m_DiamondRecoltedCount += value;
}

}  // namespace sablewing::QXJ
