/*
 * Ties a button to the state of rewarded videos and reports the result of the one it started. Ad
 * status changes drive SetReady, which updates both the button and its listeners. A press
 * subscribes to the shared close event, shows the ad, and unsubscribes once that ad closes or
 * fails to start.
 */
#include "services/widgets/RewardedAdButton.h"

#include "core/base/Debug.h"
#include "services/ads/AdManager.h"
#include "services/toolkit/BuildSettings.h"

namespace Tarnwell::Widgets {

using namespace MobileToolkit::Ads;

namespace {

constexpr float STATUS_DELAY = 0.1f;

}  // namespace

void RewardedAdEvent::Describe(engine::TypeInfo<RewardedAdEvent>& type) {
    type.Field("ifTrue", &RewardedAdEvent::m_IfTrue);
    type.Field("ifFalse", &RewardedAdEvent::m_IfFalse);
}

void RewardedAdEvent::Raise(bool answer) const {
    (answer ? m_IfTrue : m_IfFalse).Raise();
    Event::Raise(answer);
}

void RewardedAdButton::Describe(engine::TypeInfo<RewardedAdButton>& type) {
    type.Base<engine::Button>();
    type.Field("OnRewardedAdStatusChanged", &RewardedAdButton::OnRewardedAdStatusChanged);
    type.Field("OnRewardedAdCompleted", &RewardedAdButton::OnRewardedAdCompleted);
    type.Field("m_PlacementName", &RewardedAdButton::m_PlacementName);
    type.Field("m_IncludedInPlaytests", &RewardedAdButton::m_IncludedInPlaytests);
    type.Operation("SetPlacementName", &RewardedAdButton::SetPlacementName);
}

void RewardedAdButton::Start() {
    SetReady(AdManager::IsAdReady(AdType::RewardedVideo));
    AdManager::OnAdStatusChanged.Subscribe(this, &RewardedAdButton::FollowAdStatus);
    onClick.Subscribe(this, &RewardedAdButton::_OnButtonClicked);
}

void RewardedAdButton::FollowAdStatus(AdType adType, AdStatus adStatus) {
    // Show makes the button unavailable and LoadSuccess makes it available again; other statuses
    // leave it as it is.
    if (adType != AdType::RewardedVideo || (adStatus != AdStatus::Show && adStatus != AdStatus::LoadSuccess)) return;
    // A delayed call, unlike a routine, is also made while the button's screen is hidden.
    Invoke("SetReady", STATUS_DELAY, [this, adStatus] { SetReady(adStatus == AdStatus::LoadSuccess); });
}

void RewardedAdButton::SetReady(bool ready) {
    SetInteractable(ready);
    OnRewardedAdStatusChanged.Raise(ready);
}

void RewardedAdButton::_OnButtonClicked() {
    if (m_PlacementName.empty()) {
        Debug::LogError("[RewardedAdButton] No placement set!");
        return;
    }
    // Readiness is asked for again because the button's own state follows ad status with a delay
    // of 0.1 seconds. The flag stops a second press from subscribing twice.
    if (m_IsAwaitingClose || !AdManager::IsAdReady(AdType::RewardedVideo)) return;

    m_IsAwaitingClose = true;
    // Subscribed before the ad is shown, so that a close reported during ShowAd is not missed.
    BaseRewardedAd::OnAfterClose.Subscribe(this, &RewardedAdButton::BaseRewardedAd_onAfterClose);
    if (AdManager::ShowAd(AdType::RewardedVideo, m_PlacementName)) return;

    // No close will follow for this press. Staying subscribed would let a video started elsewhere
    // complete this button's offer.
    StopAwaitingClose();
    if (m_IncludedInPlaytests && MobileToolkit::BuildSystem::IsPlaytest()) OnRewardedAdCompleted.Raise(true);
}

void RewardedAdButton::BaseRewardedAd_onAfterClose(bool success) {
    // The wait ends before listeners run, so a listener may start another video without being
    // blocked by the flag or losing its new subscription.
    StopAwaitingClose();
    OnRewardedAdCompleted.Raise(success);
}

void RewardedAdButton::StopAwaitingClose() {
    m_IsAwaitingClose = false;
    BaseRewardedAd::OnAfterClose.Unsubscribe(this, &RewardedAdButton::BaseRewardedAd_onAfterClose);
}

}  // namespace Tarnwell::Widgets
