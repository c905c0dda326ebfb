#include "services/ads/FullScreenAds.h"

#include <utility>

#include "engine/base/Log.h"
#include "services/native/VQJNative.h"

namespace Tarnwell::MobileToolkit::Ads {
namespace {

/// A notice that cannot be shown must not keep the ad from closing, or its caller would wait for ever.
void BlameTheConnection(const std::string& title) {
    engine::log::Guard("the notice of a failed video", [&] {
        Native::VQJNative::Dialogs().ShowDialog(title, "Please check your internet connection and try again", "OK", {});
    });
}

}  // namespace

bool BaseFullScreenAd::_Show(const std::string& placementID) {
    // The unit stays ready until it closes, so a double tap would otherwise reach the network.
    if (m_IsShowing) return false;
    if (!Ready()) {
        _Load(placementID);
        return false;
    }
    m_IsShowing = true;
    ProviderShow(placementID);
    return true;
}

void BaseFullScreenAd::OnShowError(const std::string& error) {
    BaseAd::OnShowError(error);
    if (m_IsShowing) OnHide();
}

void BaseFullScreenAd::OnHide() {
    BaseAd::OnHide();
    m_IsShowing = false;
    RaiseAfterClose();
    SetReady(false);
    Load(m_PlacementName);
}

void BaseInterstitialAd::_Hide() {
    engine::log::Warning("[AdFlow] Interstitials cannot be manually hidden");
}

void BaseInterstitialAd::RaiseAfterClose() {
    OnAfterClose.Raise();
}

void BaseRewardedAd::ShowAdUnavailablePopup() {
    BlameTheConnection("No rewarded video available");
}

void BaseRewardedAd::OnShowError(const std::string& error) {
    BaseAd::OnShowError(error);
    if (!IsShowing()) return;
    BlameTheConnection("Error while showing video");
    OnHide();
}

void BaseRewardedAd::_Hide() {
    engine::log::Warning("[AdFlow] Rewarded videos cannot be manually hidden");
}

void BaseRewardedAd::RaiseAfterClose() {
    OnAfterClose.Raise(std::exchange(m_ShouldReward, false));
}

}  // namespace Tarnwell::MobileToolkit::Ads
