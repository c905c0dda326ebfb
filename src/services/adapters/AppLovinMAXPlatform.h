#pragma once

#include <string>

#include "services/ads/AdPlatform.h"
#include "services/sdk/Mediation.h"

namespace Tarnwell::AppLovinMAX {

/// The ad platform for the mediation service. Placement ids are its ad unit ids.
class AppLovinMAXPlatform final : public MobileToolkit::Ads::AdPlatform {
public:
    using AdManager = MobileToolkit::Ads::AdManager;

    /// Starts the service, ahead of the player's consent, and waits for it with no time-out.
    engine::Routine Preinitialize() override;
    void SetConsent(bool consent) override;

    std::unique_ptr<MobileToolkit::Ads::BaseBannerAd> CreateBanner(AdManager& manager) override;
    std::unique_ptr<MobileToolkit::Ads::BaseInterstitialAd> CreateInterstitial(AdManager& manager) override;
    std::unique_ptr<MobileToolkit::Ads::BaseRewardedAd> CreateRewardedVideo(AdManager& manager) override;

    std::vector<MobileToolkit::Ads::AdSettingsField> AdSettingsFields() override;
    const std::string& GetAppKey() const { return m_AppKey; }

private:
    bool _HasPreinitialization() const override { return true; }

    sdk::AdPosition m_BannerPosition{};
    engine::Color m_BannerBGColor;
    std::string m_AppKey;

    // For the packaging tools only.
    std::string m_AdMobAndroidAppID;
    std::string m_AdMobiOSAppID;
    std::string m_AdMobAndroidAppIDChina;
    std::string m_AdMobiOSAppIDChina;

    bool m_Initialized = false;
    sdk::MediationConfiguration m_ActiveSDKConfiguration;
};

}  // namespace Tarnwell::AppLovinMAX
