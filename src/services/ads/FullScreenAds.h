#pragma once

#include "engine/base/Event.h"
#include "services/ads/BaseAd.h"

namespace Tarnwell::MobileToolkit::Ads {

/// What interstitials and rewarded videos share: every showing ends in a close, even a failed one, and a new load.
class BaseFullScreenAd : public BaseAd {
public:
    using BaseAd::BaseAd;

    bool IsShowing() const { return m_IsShowing; }

    void OnShowError(const std::string& error) override;
    void OnHide() final;

protected:
    virtual void RaiseAfterClose() = 0;

private:
    bool _Show(const std::string& placementID) final;

    bool m_IsShowing = false;
};

class BaseInterstitialAd : public BaseFullScreenAd {
public:
    /// After the pacing was reset, before the unit reloads.
    static inline engine::Event<> OnAfterClose;

    explicit BaseInterstitialAd(AdManager& manager) : BaseFullScreenAd(manager, AdType::Interstitial) {}

private:
    void _Hide() override;
    void RaiseAfterClose() override;
};

class BaseRewardedAd : public BaseFullScreenAd {
public:
    /// With whether the reward was earned during this showing.
    static inline engine::Event<bool> OnAfterClose;

    explicit BaseRewardedAd(AdManager& manager) : BaseFullScreenAd(manager, AdType::RewardedVideo) {}

    static void ShowAdUnavailablePopup();

    void OnRewardSuccess() { m_ShouldReward = true; }
    void OnShowError(const std::string& error) override;

private:
    void _Hide() override;
    void RaiseAfterClose() override;

    bool m_ShouldReward = false;
};

}  // namespace Tarnwell::MobileToolkit::Ads
