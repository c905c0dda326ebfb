#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/base/Singletons.h"
#include "services/ads/AdPlatform.h"
#include "services/ads/AdType.h"
#include "services/ads/BaseBannerAd.h"
#include "services/ads/FullScreenAds.h"

namespace Tarnwell::MobileToolkit::Ads {

/// The one way to ads. It owns the platform named in the ad settings and one unit of each type, and paces
/// interstitials. Without a manager every request does nothing and answers false. An empty placement name stands for
/// the default placement.
class AdManager final : public Core::Singletons::ProtectedSceneSingleton<AdManager> {
public:
    using PlatformFactory = std::unique_ptr<AdPlatform> (*)();

    static inline engine::Event<AdType, AdStatus> OnAdStatusChanged;
    /// With the names of the placement and the network, after the profile has counted the ad.
    static inline engine::Event<AdType, const std::string&, const std::string&> OnAdSeen;
    static inline engine::Event<AdType, const std::string&, const std::string&> OnAdClicked;
    /// After the pacing was reset.
    static inline engine::Event<AdType> OnAdClosed;

    /// Lets the ad settings name `T`, by its full or its short class name. Call it from `Registry::OnStart`.
    template <std::derived_from<AdPlatform> T>
    static void AddPlatform() {
        const PlatformFactory factory = []() -> std::unique_ptr<AdPlatform> { return std::make_unique<T>(); };
        (*s_Platforms)[engine::FullTypeName(typeid(T))] = factory;
        (*s_Platforms)[engine::ShortTypeName(typeid(T))] = factory;
    }
    /// Null when the settings name no known platform.
    static PlatformFactory GetPlatformType();
    static bool HasPlatform() { return GetPlatformType() != nullptr; }

    static engine::Routine Preinitialize();
    /// Waits for the player's consent where that is still to be asked.
    static void Initialize();
    static bool IsInitialized();

    static void LoadAd(AdType adType, const std::string& placementName = {});
    /// Whether the ad started showing. When it did, a full-screen ad always ends in its `OnAfterClose`.
    static bool ShowAd(AdType adType, const std::string& placementName = {});
    /// Only a banner can be hidden.
    static void HideAd(AdType adType);
    static bool IsAdReady(AdType adType);
    /// What `ShowAd` would answer for an interstitial now, without counting a try.
    static bool WillInterstitialBeShown();

    /// 0 switches a rule off; with both off, every request is allowed.
    static void SetMaxTriesBetweenInterstitials(int tries);
    static void SetMaxTimeBetweenFullScreenAds(int seconds);

    static bool IsBannerVisible();
    /// The shown banner's height in pixels, or 0.
    static float BannerYMax();

    /// Runs a routine on the manager's object, which is never switched off.
    static void StaticStartRoutine(engine::Routine routine);
    static std::string GetPlacementID(AdType adType, const std::string& placementName);

    // For the units.
    void AdSeen(AdType type, const std::string& placementName, const std::string& networkName);
    void AdClicked(AdType type, const std::string& placementName, const std::string& networkName);
    void AdClosed(AdType type);
    void SendAdStatusNotification(AdType type, AdStatus status);
    /// Null for a unit that was not created.
    BaseAd* GetAd(AdType type) const;
    bool FakeInterstitialsAvailable() const;
    bool FakeRewardedVideosAvailable() const;

private:
    static BaseAd* FindAd(AdType type);

    engine::Routine Co_Initialize();
    void CreateUnits();
    void PassConsent();
    bool PacingAllows(int tries) const;

    static inline engine::Static<std::map<std::string, PlatformFactory>> s_Platforms;

    int m_MaxTriesBetweenInterstitials = 0;
    int m_MaxTimeBetweenFullScreenAd = 0;  ///< Seconds.
    std::unique_ptr<AdPlatform> m_ActivePlatform;
    engine::RoutineHandle m_Initialization;
    bool m_IsInitialized = false;
    std::unique_ptr<BaseBannerAd> m_Banner;
    std::unique_ptr<BaseInterstitialAd> m_Interstitial;
    std::unique_ptr<BaseRewardedAd> m_RewardedVideo;
    int m_InterstitialTriesSinceLast = 0;
    double m_LastFullScreenAdTimestamp = 0;  ///< Seconds of the local wall clock.
    bool m_IsPlaytestBuild = false;
};

}  // namespace Tarnwell::MobileToolkit::Ads
