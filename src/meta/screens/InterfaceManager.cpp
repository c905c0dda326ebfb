// Which canvases show when. The way from the end of a level back to the menu is in InterfaceManagerLevelEnd.cpp.
#include "meta/screens/InterfaceManager.h"

#include "core/controls/SimpleGameControls.h"
#include "engine/ui/Canvas.h"
#include "meta/leaderboard/LeaderboardPopup.h"
#include "meta/progression/LevelProgressionManager.h"
#include "meta/questionnaire/QuizzUXManager.h"
#include "meta/screens/AdAudioController.h"
#include "meta/screens/Feedback.h"
#include "presentation/tweening/TweenWidgets.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/flow/RemoteManager.h"
#include "run/level/LevelManager.h"
#include "services/ads/FullScreenAds.h"
#include "services/consent/GDPR.h"
#include "services/widgets/RewardedAdButton.h"

namespace sablewing::QXJ {

using Brackenmill::Animation::DOTweenWidgets::DoTweenColor;
using Brackenmill::Animation::DOTweenWidgets::DoTweenDisappear;
using engine::Vec2;

namespace {

/// Seconds that the settings stay up for their closing animation.
constexpr float SETTINGS_CLOSE_TIME = 0.2f;

}  // namespace

void InterfaceManager::Describe(engine::TypeInfo<InterfaceManager>& type) {
    type.Base<BaseInterfaceManager>();
    type.Field("m_CNV_RingCount", &InterfaceManager::m_CNV_RingCount);
    type.Field("m_CNV_Shop", &InterfaceManager::m_CNV_Shop);
    type.Field("m_CNV_ChestRoom", &InterfaceManager::m_CNV_ChestRoom);
    type.Field("m_CNV_Key", &InterfaceManager::m_CNV_Key);
    type.Field("m_CNV_QuizzUI", &InterfaceManager::m_CNV_QuizzUI);
    type.Field("m_LeaderboardPopup", &InterfaceManager::m_LeaderboardPopup);
    type.Field("m_GestureToStart", &InterfaceManager::m_GestureToStart);
    type.Field("m_CNV_LevelProgression", &InterfaceManager::m_CNV_LevelProgression);
    type.Field("m_SkipRewardedAdButton", &InterfaceManager::m_SkipRewardedAdButton);
    type.Field("m_ShopButton", &InterfaceManager::m_ShopButton);
    type.Field("m_MainCanvasGroup", &InterfaceManager::m_MainCanvasGroup);
    type.Operation("SetUIInteractable", &InterfaceManager::SetUIInteractable);
    type.Operation("StartGame", &InterfaceManager::StartGame);
    type.Operation("OpenShop", &InterfaceManager::OpenShop);
    type.Operation("CloseShop", &InterfaceManager::CloseShop);
    type.Operation("OpenSettings", &InterfaceManager::OpenSettings);
    type.Operation("CloseSettings", &InterfaceManager::CloseSettings);
    type.Operation("ShowGDPR", &InterfaceManager::ShowGDPR);
    type.Operation("OpenChestRoom", &InterfaceManager::OpenChestRoom);
    type.Operation("CloseChestRoom", &InterfaceManager::CloseChestRoom);
    type.Operation("RequestAdAfterNextButton", &InterfaceManager::RequestAdAfterNextButton);
    type.Operation("RequestAd", &InterfaceManager::RequestAd);
    type.Operation("NextLevel", &InterfaceManager::NextLevel);
    type.Operation("RetryLevel", &InterfaceManager::RetryLevel);
}

void InterfaceManager::HandleCreate() {
    // This event also reports the win's own interstitial, so the handler has to sort out which
    // closings lead on.
    Tarnwell::MobileToolkit::Ads::BaseInterstitialAd::OnAfterClose.Subscribe(
        this, &InterfaceManager::BaseInterstitialAdOnAfterClose);
    if (m_SkipRewardedAdButton) {
        m_SkipRewardedAdButton->OnRewardedAdCompleted.Subscribe(this, &InterfaceManager::BaseRewardedAdOnAfterClose);
    }
    Initialization();
}

// From here on Load runs on the state manager's changes.
void InterfaceManager::Start() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &InterfaceManager::Load);
    InitializeControlEvent();
}

void InterfaceManager::Initialization() {
    StartRoutine(CO_Initialization());
}

// On level 0 the menu is hidden before the first wait, so that it does not stand in front of the
// intro for those two frames.
engine::Routine InterfaceManager::CO_Initialization() {
    if (Data::Current().level == 0) SetTraveling(true);
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    m_LevelBeforeFirstAd = Library::Instance()->m_LevelBeforeFirstAd;
    // Both flags are needed: finishing or refusing the questionnaire clears both, while putting it
    // off sets only the second. OpenQuizzUX still applies its own conditions.
    if (Data::Current().CanShowQuizz && Data::Current().CanShowQuizzLater) OpenQuizzUX();
}

// Subscribes to one gesture only, chosen once at the start; changing the field afterwards has no
// effect.
void InterfaceManager::InitializeControlEvent() {
    using Tarnwell::Controls::SimpleGameControls;
    switch (m_GestureToStart) {
        case GestureToStart::TAP:
            SimpleGameControls::OnPress.Subscribe(this, &InterfaceManager::StartFromMenu);
            break;
        case GestureToStart::RELEASE:
            SimpleGameControls::OnRelease.Subscribe(this, &InterfaceManager::StartFromMenu);
            break;
        case GestureToStart::MOVE:
            SimpleGameControls::OnMove.Subscribe(this, [this](Vec2, Vec2 delta) {
                // A move event without real movement must not start the run.
                if (!engine::Approximately(delta, Vec2())) StartFromMenu();
            });
            break;
    }
}

void InterfaceManager::StartFromMenu() {
    // The menu is up a moment before its level, and a run started then would have no runner.
    if (GameManager::Instance()->GetState() == State::MENU && LevelManager::Instance()->HasLevel()) StartGame();
}

// Each case lists only the canvases it changes, and those it leaves out keep their state. INGAME,
// for example, does not touch the coins, and SETTINGS leaves the menu standing behind it. A new
// canvas therefore has to be hidden in each state that can follow the one showing it.
void InterfaceManager::Load(State state) {
    // A wait started by NextLevel would otherwise call InMenu later and pull the player out of the
    // new state.
    StopRoutine(m_WaitForWinAd);
    switch (state) {
        case State::MENU:
            LoadMenu();
            break;
        case State::INGAME:
            Show({m_CNV_INGAME, m_CNV_RingCount});
            AdAudioController::Instance()->Show();
            Hide({m_CNV_SETTINGS, m_CNV_WIN, m_CNV_LOSE, m_CNV_MENU});
            m_CNV_LevelProgression->SetEnabled(false);
            break;
        case State::WIN:
            LoadWin();
            break;
        case State::LOSE:
            Show({m_CNV_LOSE, m_CNV_RingCount});
            AdAudioController::Instance()->Hide();
            Hide({m_CNV_COINS, m_CNV_Key, m_CNV_SETTINGS, m_CNV_INGAME, m_CNV_WIN, m_CNV_MENU});
            break;
        case State::SKIN:
            Show({m_CNV_Shop});
            Hide({m_CNV_MENU});
            m_CNV_LevelProgression->SetEnabled(false);
            break;
        case State::SETTINGS:
            Show({m_CNV_SETTINGS});
            Hide({m_CNV_LOSE, m_CNV_INGAME, m_CNV_WIN});
            break;
        case State::CHEST_ROOM:
            Show({m_CNV_ChestRoom});
            Hide({m_CNV_WIN});
            break;
        case State::QUIZZ_UI:
            LoadQuestionnaire();
            break;
        default:
            break;
    }
    // Undoes the lock that the questionnaire sets when it is finished, put off or refused. It
    // comes after the switch, so it holds for states without a case too.
    SetUIInteractable(true);
}

// Reached at the start, after a level, and on leaving the shop or the settings, so it hides
// whatever any of these may have left up.
void InterfaceManager::LoadMenu() {
    // Arms RequestAd again, which lets only one call through between two menus.
    m_SecurityOnNextClicked = false;
    const int level = Data::Current().level;
    if (GameManager::Instance()->IsInMainMenu()) LevelProgressionManager::Instance()->Initialize(level);
    // On the first level it is the end of the intro that brings the menu.
    if (level > 0) {
        Show({m_CNV_MENU, m_CNV_COINS, m_CNV_Key});
        m_CNV_LevelProgression->SetEnabled(true);
    }
    // The delay leaves the settings up while the animations started by CloseSettings play. Opening
    // them again within that time cancels this hide, because both requests concern the same
    // canvas.
    Hide({m_CNV_SETTINGS}, SETTINGS_CLOSE_TIME);
    Hide({m_CNV_Shop, m_CNV_RingCount, m_CNV_WIN, m_CNV_LOSE, m_CNV_INGAME, m_CNV_ChestRoom, m_CNV_QuizzUI});
    // Level 0 has no shop button, even once the intro has brought up the rest of the menu.
    m_ShopButton->SetActive(level > 0);
}

// Shows the win screen, with the leaderboard popup on top unless the remote switch forbids it or a
// bonus level was just won.
void InterfaceManager::LoadWin() {
    Show({m_CNV_WIN});
    // The level number has not grown yet.
    const bool wasBonusLevel = (Data::Current().level + 1) % Library::Instance()->m_BonusLevelIndex == 0;
    if (RemoteManager::CanShowLeaderboard() && !wasBonusLevel) m_LeaderboardPopup->Show(false, true);
    AdAudioController::Instance()->Hide();
    Hide({m_CNV_RingCount, m_CNV_SETTINGS, m_CNV_INGAME, m_CNV_LOSE, m_CNV_MENU});
}

// The questionnaire can follow the win screen or the chest room, and the previous state tells
// which of the two has to go.
void InterfaceManager::LoadQuestionnaire() {
    Show({m_CNV_QuizzUI});
    // Show only requests the canvas for a later frame, so the manager is set up here while its
    // object may still be inactive.
    m_CNV_QuizzUI->GetComponent<QuizzUXManager>()->Initialization();
    const State previous = StateManager::Instance()->previousState;
    if (previous == State::WIN) Hide({m_CNV_WIN});
    if (previous == State::CHEST_ROOM) Hide({m_CNV_ChestRoom});
    Hide({m_CNV_Key});
}

// Keeps at most one pending change for each canvas, so the latest request wins whatever the
// delays. A show requested 0.1 seconds after a hide with a delay of 0.2 stops that hide, which
// would otherwise switch the canvas off again.
void InterfaceManager::Request(Canvases canvases, bool active, float delay) {
    for (const auto& canvas : canvases) {
        // A reference into the map: a canvas seen for the first time gets an empty handle, and the
        // new routine is stored in the same entry.
        engine::RoutineHandle& pending = m_PendingChanges[canvas->InstanceId()];
        StopRoutine(pending);
        pending = SetActiveAfter(canvas, active, delay);
    }
}

// Sets the canvases directly instead of going through Request, since the intro cannot wait for a
// later frame.
void InterfaceManager::SetTraveling(bool active) {
    for (const auto& canvas : {m_CNV_MENU, m_CNV_COINS, m_CNV_Key}) canvas->SetActive(!active);
    m_CNV_LevelProgression->SetEnabled(!active);
}

// Acts on the main canvas group as a whole, so no button needs its own lock. Load releases it at
// the next state.
void InterfaceManager::SetUIInteractable(bool interactable) {
    m_MainCanvasGroup->SetInteractable(interactable);
}

void InterfaceManager::StartGame() {
    GameManager::Instance()->InGame();
}

void InterfaceManager::OpenShop() {
    // The flag changes with the first press, so a double press enters the shop and plays its
    // feedback only once. CloseShop, the settings, the chest room and the questionnaire use the
    // same guard.
    if (std::exchange(m_ShopOpen, true)) return;
    GameManager::Instance()->InShop();
    Feedback::Click();
}

void InterfaceManager::CloseShop() {
    // Without an open shop this must not call InMenu, which would leave whatever state the game is
    // in.
    if (!std::exchange(m_ShopOpen, false)) return;
    GameManager::Instance()->InMenu();
    Feedback::Back();
}

void InterfaceManager::OpenSettings() {
    if (std::exchange(m_SettingsOpen, true)) return;
    // Still closing: only a fresh activation plays the opening animations again.
    m_CNV_SETTINGS->SetActive(false);
    GameManager::Instance()->InSettings();
    Feedback::Click();
}

// Goes to the menu state first and then plays the closing animations on the canvas, which LoadMenu
// keeps up for SETTINGS_CLOSE_TIME. An animation longer than that is cut off.
void InterfaceManager::CloseSettings() {
    if (!std::exchange(m_SettingsOpen, false)) return;
    GameManager::Instance()->InMenu();
    m_CNV_SETTINGS->GetComponentInChildren<DoTweenDisappear>()->Play();
    const auto backdrop = m_CNV_SETTINGS->GetComponentInChildren<DoTweenColor>();
    // Runs the opening fade backwards, from its final colour to its initial one.
    backdrop->Play(backdrop->FinalColor(), backdrop->InitialColor());
    Feedback::Back();
}

void InterfaceManager::ShowGDPR() {
    Tarnwell::MobileToolkit::GDPR::ChangeGDPRSettings();
    Feedback::Vibrate(engine::HapticType::MediumImpact);
}

}  // namespace sablewing::QXJ
