#pragma once

#include "services/ads/AdPlatform.h"

namespace Tarnwell::MobileToolkit::Ads::EditorFakeAds {

/// Imitates the three ad types with templates from resources/, to try the whole ad flow with no network and no SDK.
/// Name it in the ad settings to use it.
class EditorFakeAdsPlatform final : public AdPlatform {
public:
    void SetConsent(bool) override {}

    std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& manager) override;
    std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& manager) override;
    std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& manager) override;

private:
    bool _HasPreinitialization() const override { return false; }
};

}  // namespace Tarnwell::MobileToolkit::Ads::EditorFakeAds
