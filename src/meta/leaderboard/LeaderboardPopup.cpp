/*
 * Runs the popup from its appearance to its hiding. Show starts a routine that turns the container
 * on, plays the tweeners and then either launches the climb or brings in the Next button. After a
 * climb the button comes through OnTransitionFinished instead, and Next hides everything again.
 */
#include "meta/leaderboard/LeaderboardPopup.h"

#include "core/haptics/HapticsManager.h"
#include "engine/ui/Image.h"
#include "meta/leaderboard/LeaderboardController.h"
#include "meta/leaderboard/LeaderboardManager.h"
#include "meta/leaderboard/LeaderboardSoundController.h"
#include "presentation/tweening/DOTweener.h"

namespace Tarnwell::Leaderboard {
namespace {

void PlayClick() {
    LeaderboardSoundController::Instance()->PlayClickSound();
    Haptics::Play(engine::HapticType::LightImpact);
}

}  // namespace

void LeaderboardPopup::Describe(engine::TypeInfo<LeaderboardPopup>& type) {
    type.Field("m_Container", &LeaderboardPopup::m_Container);
    type.Field("m_Leaderboard", &LeaderboardPopup::m_Leaderboard);
    type.Field("m_NextButton", &LeaderboardPopup::m_NextButton);
    type.Field("m_Background", &LeaderboardPopup::m_Background);
    type.Field("m_DOTweeners", &LeaderboardPopup::m_DOTweeners);
    type.Field("m_NextButtonDoTweener", &LeaderboardPopup::m_NextButtonDoTweener);
    type.Field("m_Delay", &LeaderboardPopup::m_Delay);
    type.Field("m_DelayClimb", &LeaderboardPopup::m_DelayClimb);
    type.Operation("Open", &LeaderboardPopup::Open);
    type.Operation("Next", &LeaderboardPopup::Next);
}

void LeaderboardPopup::HandleCreate() {
    // The controller also raises this when the player is already first or cannot move up, so the
    // button still appears after a climb that leads nowhere. The event is static, so no reference
    // to the controller is needed.
    LeaderboardController::OnTransitionFinished.Subscribe(this, [this] { m_NextButtonDoTweener->Play(); });
}

void LeaderboardPopup::Show(bool instant, bool withTransition) {
    StartRoutine(CO_Show(instant, withTransition));
}

engine::Routine LeaderboardPopup::CO_Show(bool instant, bool withTransition) {
    m_Container->SetActive(true);
    if (!instant) co_await engine::Seconds(m_Delay);
    for (const auto& tweener : m_DOTweeners) tweener->Play();
    if (withTransition) {
        // Counted from the start of the tweeners and not from their end.
        co_await engine::Seconds(m_DelayClimb);
        LeaderboardManager::Instance()->LaunchClimb();
    } else {
        // No climb will raise the event in this case, so the button has to be started here.
        m_NextButtonDoTweener->Play();
    }
}

void LeaderboardPopup::Open() {
    PlayClick();
    Show(true, false);
}

void LeaderboardPopup::Next() {
    PlayClick();
    Hide();
}

void LeaderboardPopup::Hide() {
    // One that is still running would undo the hiding.
    for (const auto& tweener : m_DOTweeners) tweener->Stop();
    // Held apart from the other tweeners because it starts at a different time, so it needs its
    // own stop.
    m_NextButtonDoTweener->Stop();
    m_Leaderboard->SetLocalScale({});
    m_NextButton->SetLocalScale({});
    m_Background->SetAlpha(0);
    m_Container->SetActive(false);
}

}  // namespace Tarnwell::Leaderboard
