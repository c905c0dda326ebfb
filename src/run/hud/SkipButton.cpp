/*
 * Switches between two objects as the rewarded ad's status changes, and plays the loading tween
 * while no ad is available.
 */
#include "run/hud/SkipButton.h"

#include "presentation/tweening/DOTweener.h"
#include "services/widgets/RewardedAdButton.h"

namespace sablewing::QXJ {

void SkipButton::Describe(engine::TypeInfo<SkipButton>& type) {
    type.Field("m_ClaimAds", &SkipButton::m_ClaimAds);
    type.Field("m_NoClaimAds", &SkipButton::m_NoClaimAds);
    type.Field("m_RewardedAdButton", &SkipButton::m_RewardedAdButton);
    type.Field("m_Loading", &SkipButton::m_Loading);
}

void SkipButton::HandleCreate() {
    if (m_RewardedAdButton)
        m_RewardedAdButton->OnRewardedAdStatusChanged.Subscribe(this, &SkipButton::ChangeButtonAspect);
}

void SkipButton::ActiveClaimAdsButton(bool active) {
    m_ClaimAds->SetActive(active);
    m_NoClaimAds->SetActive(!active);
    // Under an inactive parent the two objects are still switched, but the tween is neither
    // started nor stopped. An object with no parent passes this check.
    if (const auto parent = Object().Parent(); parent && !parent->ActiveInHierarchy()) return;
    active ? m_Loading->Stop() : m_Loading->Play();
}

}  // namespace sablewing::QXJ
