#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace Tarnwell::sdk {

/// The nine places an ad can take on the screen. The numbers are those of the settings texts.
enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// One impression, as the mediation reports it.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  ///< US dollars.
};

/// The callbacks of one ad format, shared by all of its ad units.
struct AdCallbacks {
    engine::Event<> OnLoaded;
    engine::Event<const std::string&> OnLoadFailed;     ///< Carries the error text.
    engine::Event<const std::string&> OnDisplayFailed;  ///< Full-screen formats only.
    engine::Event<> OnHidden;                           ///< A full-screen ad closed, or a banner collapsed.
    engine::Event<> OnClicked;
    engine::Event<const std::string&, const AdInfo&> OnRevenuePaid;  ///< Ad unit id and impression.
    engine::Event<> OnReceivedReward;                                ///< Rewarded videos only.
};

/// What the mediation learnt while starting.
struct MediationConfiguration {
    std::string countryCode;
};

/// The ad-mediation service. Its callbacks arrive on the main thread, never inside the call that caused them.
class Mediation {
public:
    virtual ~Mediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    /// The banner then loads and refreshes by itself.
    virtual void CreateBanner(const std::string& adUnit, AdPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
    /// In the service's own units, of which only the proportions matter; empty until the banner is laid out.
    virtual engine::Rect GetBannerLayout(const std::string& adUnit) const = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;

    engine::Event<const MediationConfiguration&> OnInitialized;
    AdCallbacks Banner;
    AdCallbacks Interstitial;
    AdCallbacks Rewarded;
};

}  // namespace Tarnwell::sdk
