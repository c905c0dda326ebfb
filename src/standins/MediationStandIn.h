#pragma once

#include <optional>
#include <string>

#include "services/sdk/Mediation.h"
#include "standins/StandIn.h"

namespace standins {

class PlaceholderAd;

/// Serves placeholder ads of our own. Failing, it has no fill and cannot display what it had loaded. It starts in any
/// condition, as it must for the game to start.
class MediationStandIn final : public StandIn, public Tarnwell::sdk::Mediation {
public:
    static constexpr const char* NETWORK_NAME = "Placeholder";
    static constexpr float BANNER_REFRESH_TIME = 30;  ///< Real seconds.

    MediationStandIn() : StandIn("Mediation") {}

    void SetSdkKey(const std::string& key) override { Record("SetSdkKey", key); }
    void Initialize() override;
    void SetHasUserConsent(bool consent) override;

    void CreateBanner(const std::string& adUnit, Tarnwell::sdk::AdPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;
    engine::Rect GetBannerLayout(const std::string& adUnit) const override;

    void LoadInterstitial(const std::string& adUnit) override { Load(m_Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const override { return m_Interstitial.loadedUnit == adUnit; }
    void ShowInterstitial(const std::string& adUnit) override { Show(m_Interstitial, adUnit); }

    void LoadRewardedAd(const std::string& adUnit) override { Load(m_Rewarded, adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const override { return m_Rewarded.loadedUnit == adUnit; }
    void ShowRewardedAd(const std::string& adUnit) override { Show(m_Rewarded, adUnit); }

    /// Drops the loaded full-screen ads without a word, as a real service does with stale ones.
    void ExpireAds();

    engine::Vec2 m_BannerSize{320, 50};

private:
    struct Format {
        std::string name;  ///< Also that of its template.
        Tarnwell::sdk::AdCallbacks& callbacks;
        double revenue;  ///< Dollars an impression.
        std::optional<std::string> loadedUnit = {};
    };

    void Load(Format& format, const std::string& adUnit);
    void FinishLoad(Format& format, const std::string& adUnit);
    void Show(Format& format, const std::string& adUnit);
    void PayRevenue(const Format& format, const std::string& adUnit);
    void RefreshBanner(engine::Ref<PlaceholderAd> banner, const std::string& adUnit);

    Format m_Banner{"banner", Banner, 0.0012};
    Format m_Interstitial{"interstitial", Interstitial, 0.011};
    Format m_Rewarded{"rewarded", Rewarded, 0.018};
    engine::Ref<PlaceholderAd> m_BannerView;
};

}  // namespace standins
