// The way from a win or a loss back to the menu.
#include "meta/screens/Feedback.h"
#include "meta/screens/InterfaceManager.h"
#include "run/flow/DataLimits.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/flow/RemoteManager.h"
#include "services/ads/AdManager.h"

namespace sablewing::QXJ {

using Tarnwell::MobileToolkit::Ads::AdManager;
using Tarnwell::MobileToolkit::Ads::AdType;

namespace {

constexpr int INTERSTITIALS_BEFORE_QUESTIONNAIRE = 2;

// Needs both the remote switch and the player's own flag, which finishing or refusing clears.
bool IsQuestionnaireAllowed() {
    return RemoteManager::CanQuizzUX() && Data::Current().CanShowQuizz;
}

/// The win asks for its own interstitial, after a delay, when the Next button does not.
bool IsWinAdPending() {
    return GameManager::Instance()->IsInvoking("ShowInterstitialAds");
}

}  // namespace

void InterfaceManager::OpenChestRoom() {
    Feedback::PlayClick();
    // A chest room that is not due is skipped without a change of state, and the chain goes on at
    // once.
    if (!Library::Instance()->CanShowChestRoom()) return GoOnAfterChestRoom();
    if (!std::exchange(m_ChestRoomOpen, true)) GameManager::Instance()->InChestRoom();
}

void InterfaceManager::CloseChestRoom() {
    // A second press would otherwise run the rest of the chain twice.
    if (!std::exchange(m_ChestRoomOpen, false)) return;
    GoOnAfterChestRoom();
    Feedback::Vibrate(engine::HapticType::MediumImpact);
}

void InterfaceManager::GoOnAfterChestRoom() {
    // A questionnaire that was put off comes back at the next start, and not after levels.
    Data::Current().CanShowQuizzLater ? RequestAdAfterNextButton() : OpenQuizzUX();
}

// Due once two interstitials have been counted. If it is not due, the chain moves on to the ad
// step.
void InterfaceManager::OpenQuizzUX() {
    const bool isDue =
        IsQuestionnaireAllowed() && Data::Current().InterViewedCount >= INTERSTITIALS_BEFORE_QUESTIONNAIRE;
    if (!isDue) return RequestAdAfterNextButton();
    if (!std::exchange(m_QuizzUIOpen, true)) GameManager::Instance()->InQuizzUI();
}

void InterfaceManager::OpenQuizz() {
    const auto self = Instance();
    if (!self) return;
    // Without the flag CloseQuizzUX would return early and the questionnaire could not be left.
    self->m_QuizzUIOpen = true;
    GameManager::Instance()->InQuizzUI();
}

void InterfaceManager::CloseQuizzUX() {
    if (!std::exchange(m_QuizzUIOpen, false)) return;
    // Opened from the menu there is no finished level behind it, so no ad is requested through the
    // Next button's path.
    StateManager::Instance()->previousState == State::MENU ? NextLevel() : RequestAdAfterNextButton();
}

void InterfaceManager::RequestAdAfterNextButton() {
    Library::Instance()->m_AdAfterNextButton ? RequestAd() : NextLevel();
}

void InterfaceManager::RequestAd() {
    // Stays set until LoadMenu clears it, so repeated presses cannot ask for a second ad.
    if (std::exchange(m_SecurityOnNextClicked, true)) return;
    Feedback::Vibrate(engine::HapticType::MediumImpact);
    _RequestAd();
}

// If no ad is shown, nothing will report its closing, so the closing step is called directly.
// Otherwise the chain rests until the ad's close event.
void InterfaceManager::_RequestAd() {
    if (Data::Current().level < m_LevelBeforeFirstAd || !AdManager::ShowAd(AdType::Interstitial)) {
        BaseInterstitialAd_OnAfterClose();
    } else if (IsQuestionnaireAllowed()) {
        int& viewed = Data::Current().InterViewedCount;
        // The sum is made in 64 bits, so adding one cannot overflow before the clamp brings it
        // back into the field's range.
        viewed = LimitOf(&Data::InterViewedCount).Clamp(viewed + 1LL);
    }
}

void InterfaceManager::BaseInterstitialAdOnAfterClose() {
    const auto game = GameManager::Instance();
    // On a win whose ad does not belong to the Next button, the closing ad is the win's own. The
    // player must stay on the win screen until pressing Next.
    if (game->GetState() != State::LOSE && !Library::Instance()->m_AdAfterNextButton) return;
    game->ManageTimeBetweenFullScreenAds();
    BaseInterstitialAd_OnAfterClose();
}

void InterfaceManager::BaseInterstitialAd_OnAfterClose() {
    GameManager::Instance()->hasWin ? NextLevel() : RetryLevel();
}

void InterfaceManager::BaseRewardedAdOnAfterClose(bool rewarded) {
    const auto game = GameManager::Instance();
    // Closing the ad early earns nothing, and a reward arriving outside the lose screen must not
    // skip a level.
    if (!rewarded || game->GetState() != State::LOSE) return;
    game->Skip();
    NextLevel();
}

// Goes straight to the menu unless the win's own interstitial is still to come. With a limit of 3,
// level 3 goes straight on and level 4 may wait.
void InterfaceManager::NextLevel() {
    const auto library = Library::Instance();
    const bool isAdDue = !library->m_AdAfterNextButton && Data::Current().level > library->m_LevelBeforeFirstAd &&
                         AdManager::WillInterstitialBeShown();
    if (!isAdDue) return GameManager::Instance()->InMenu();
    // Further presses during the wait keep the running routine instead of starting another.
    if (!m_WaitForWinAd.IsRunning()) m_WaitForWinAd = StartRoutine(GoToMenuAfterWinAd());
}

// Checks before waiting, so it moves on at once when the win's delayed call is no longer pending.
// Load stops it if the state changes meanwhile.
engine::Routine InterfaceManager::GoToMenuAfterWinAd() {
    while (IsWinAdPending()) co_await engine::NextFrame();
    GameManager::Instance()->InMenu();
}

void InterfaceManager::RetryLevel() {
    GameManager::Instance()->InMenu();
}

}  // namespace sablewing::QXJ
