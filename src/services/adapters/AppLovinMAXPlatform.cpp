/*
 * Adapts the mediation service to the toolkit's ad units. Preinitialize loads the settings, starts
 * the service and waits until it reports back; the Create methods then build one unit for each
 * format. Each unit passes load, show and hide requests to the service by placement id, and the
 * MediatedAd base routes the service's callbacks for that format back into the unit's own
 * handlers. The units keep almost no state, so the flow from loading to closing is driven by those
 * callbacks and by the few handlers that the units call themselves.
 */
#include "services/adapters/AppLovinMAXPlatform.h"

#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"

namespace Tarnwell::AppLovinMAX {

using namespace MobileToolkit::Ads;

namespace {

constexpr const char* APP_ID_PLACEHOLDER = "ca-app-pub-0000000000000000~0000000000";
constexpr float BANNER_MARGIN = 20;  ///< Pixels.
// Caps the height that GetYMax reports, as a part of the screen's height.
constexpr float MAX_BANNER_SHARE_OF_SCREEN = 0.075f;

sdk::Mediation& Sdk() {
    return engine::Service<sdk::Mediation>();
}

/// A unit that takes every callback of its format as its own.
template <class Unit>
class MediatedAd : public Unit {
protected:
    // Unit is a template parameter, so its members are not found by plain name inside this class.
    // That is why the code below writes this-> before them.
    MediatedAd(AdManager& manager, sdk::AdCallbacks& callbacks) : Unit(manager) {
        callbacks.OnLoaded.Subscribe(this, &BaseAd::OnLoadSuccess);
        callbacks.OnLoadFailed.Subscribe(this, &BaseAd::OnLoadError);
        callbacks.OnDisplayFailed.Subscribe(this, &BaseAd::OnShowError);
        callbacks.OnHidden.Subscribe(this, &BaseAd::OnHide);
        callbacks.OnClicked.Subscribe(this, &BaseAd::OnClick);
        // Revenue is the one report that comes exactly once for each impression.
        callbacks.OnRevenuePaid.Subscribe(this, [this](const std::string&, const sdk::AdInfo& info) {
            // The network's name is stored before OnShow runs, so that whatever OnShow reports can
            // already use it.
            this->m_NetworkID = info.networkName;
            this->OnShow();
        });
    }

    /// For an ad that was thought ready and is not. The caller is told that it shows, and so waits for a close: that
    /// comes on the next frame, as it would from the service.
    void RefuseShow(std::string_view logLine) {
        engine::log::Write(engine::log::Level::Error, logLine);
        this->m_Manager.Invoke("RefuseShow", 0, [this] { this->OnShowError("The ad is no longer ready"); });
    }
};

class ALMBannerAd final : public MediatedAd<BaseBannerAd> {
public:
    ALMBannerAd(AdManager& manager, sdk::AdPosition position, engine::Color color)
        : MediatedAd(manager, Sdk().Banner), m_Position(position), m_BGColor(color) {}

    float GetYMax() const override {
        const engine::Vec2 layout = Sdk().GetBannerLayout(m_PlacementID).size;
        // A width of zero or less means that there is no usable layout yet. The default height
        // stands in, which also keeps the division below from dividing by zero.
        if (layout.x <= 0) return DEFAULT_BANNER_HEIGHT;
        const engine::Vec2 screen = engine::App().GetHost().window->Size();
        // Scales the banner's height by the ratio of the screen's width to the banner's width,
        // then adds the margin. A layout of 320 by 50 on a screen of 1080 by 1920 gives 50 * 1080
        // / 320 + 20 = 188.75, but the cap is 1920 * 0.075 = 144, so 144 is returned.
        return std::min(layout.y * screen.x / layout.x + BANNER_MARGIN, screen.y * MAX_BANNER_SHARE_OF_SCREEN);
    }

    void Destroy() override {
        // Hiding comes first, while the service still has the banner to hide.
        Hide();
        Sdk().DestroyBanner(m_PlacementID);
    }

private:
    // Loading only creates the banner; ProviderShow is what makes it visible.
    bool _PlatformAutomaticallyShowsOnLoad() const override { return false; }

    void ProviderLoad(const std::string& placementID) override {
        // The service's banner is created once, and later load requests for this unit end here.
        if (m_BannerCreated) return;
        Sdk().CreateBanner(placementID, m_Position);
        Sdk().SetBannerBackgroundColor(placementID, m_BGColor);
        m_BannerCreated = true;
    }
    void ProviderShow(const std::string& placementID) override {
        Sdk().ShowBanner(placementID);
        // Reported at once, so the unit does not have to wait for the first revenue callback to
        // count as shown.
        OnShow();
    }
    void ProviderHide() override {
        Sdk().HideBanner(m_PlacementID);
        OnHide();
    }

    sdk::AdPosition m_Position;
    engine::Color m_BGColor;
    bool m_BannerCreated = false;
};

class ALMInterstitialAd final : public MediatedAd<BaseInterstitialAd> {
public:
    explicit ALMInterstitialAd(AdManager& manager) : MediatedAd(manager, Sdk().Interstitial) {}

private:
    void ProviderLoad(const std::string& placementID) override { Sdk().LoadInterstitial(placementID); }
    void ProviderShow(const std::string& placementID) override {
        // Asked again right before showing, because an ad that did load can have expired since.
        // Either way the caller gets an ending: from the service's callbacks, or from RefuseShow.
        if (Sdk().IsInterstitialReady(placementID)) {
            Sdk().ShowInterstitial(placementID);
        } else {
            RefuseShow("Flow error in ad management!");
        }
    }
};

class ALMRewardedVideoAd final : public MediatedAd<BaseRewardedAd> {
public:
    explicit ALMRewardedVideoAd(AdManager& manager) : MediatedAd(manager, Sdk().Rewarded) {
        // The reward has its own callback, which the shared base does not handle because the other
        // formats have none.
        Sdk().Rewarded.OnReceivedReward.Subscribe(this, &BaseRewardedAd::OnRewardSuccess);
    }

private:
    void ProviderLoad(const std::string& placementID) override { Sdk().LoadRewardedAd(placementID); }
    void ProviderShow(const std::string& placementID) override {
        if (Sdk().IsRewardedAdReady(placementID)) {
            Sdk().ShowRewardedAd(placementID);
        } else {
            RefuseShow("[AdFlow] Flow error in ad management!");
        }
    }
};

}  // namespace

// Each row ties a settings key to a member of this object. The two AdMob groups repeat the labels
// "Android App ID" and "iOS App ID", so only the key and the group tell those rows apart.
std::vector<AdSettingsField> AppLovinMAXPlatform::AdSettingsFields() {
    return {
        {"m_BannerPosition", m_BannerPosition, {"Banner Position", "Banners", "7"}},
        {"m_BannerBGColor", m_BannerBGColor, {"Banner BG Color", "Banners", "255255255255"}},
        {"m_AppKey", m_AppKey, {"API Key", "AppLovin MAX Keys", ""}},
        {"m_AdMobAndroidAppID", m_AdMobAndroidAppID, {"Android App ID", "AdMob App IDs", APP_ID_PLACEHOLDER}},
        {"m_AdMobiOSAppID", m_AdMobiOSAppID, {"iOS App ID", "AdMob App IDs", APP_ID_PLACEHOLDER}},
        {"m_AdMobAndroidAppIDChina",
         m_AdMobAndroidAppIDChina,
         {"Android App ID", "AdMob App IDs - China", APP_ID_PLACEHOLDER}},
        {"m_AdMobiOSAppIDChina", m_AdMobiOSAppIDChina, {"iOS App ID", "AdMob App IDs - China", APP_ID_PLACEHOLDER}},
    };
}

engine::Routine AppLovinMAXPlatform::Preinitialize() {
    // Must come first, for it fills m_AppKey, which is used below, and the banner's position and
    // colour, which CreateBanner uses later.
    AdSettings::LoadSettingsIntoObject(*this);
    // Subscribed before Initialize is called, so that even an immediate answer is caught. The
    // configuration is stored before the flag is set, so it is complete by the time the loop below
    // ends.
    Sdk().OnInitialized.Subscribe(this, [this](const sdk::MediationConfiguration& configuration) {
        m_ActiveSDKConfiguration = configuration;
        m_Initialized = true;
    });
    Sdk().SetSdkKey(m_AppKey);
    Sdk().Initialize();
    while (!m_Initialized) co_await engine::NextFrame();
}

void AppLovinMAXPlatform::SetConsent(bool consent) {
    Sdk().SetHasUserConsent(consent);
}

std::unique_ptr<BaseBannerAd> AppLovinMAXPlatform::CreateBanner(AdManager& manager) {
    // Position and colour are handed over as they are now; changing the members later does not
    // reach a banner unit that exists.
    return std::make_unique<ALMBannerAd>(manager, m_BannerPosition, m_BannerBGColor);
}

std::unique_ptr<BaseInterstitialAd> AppLovinMAXPlatform::CreateInterstitial(AdManager& manager) {
    return std::make_unique<ALMInterstitialAd>(manager);
}

std::unique_ptr<BaseRewardedAd> AppLovinMAXPlatform::CreateRewardedVideo(AdManager& manager) {
    return std::make_unique<ALMRewardedVideoAd>(manager);
}

}  // namespace Tarnwell::AppLovinMAX
