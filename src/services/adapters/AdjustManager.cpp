/*
 * Connects the attribution service to the ads and to the player's consent. Instantiate decides
 * from the settings whether the adapter stays; Start then subscribes to seen ads and paid revenue,
 * starts the service and applies the consent answer or waits for it. From there on the work is
 * done by free functions that hold no state: they read the settings and the profile afresh at each
 * call and pass the result to the service.
 */
#include "services/adapters/AdjustManager.h"

#include "engine/host/System.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/consent/GDPR.h"
#include "services/sdk/Mediation.h"

namespace Tarnwell::TWAdjust {

using namespace MobileToolkit;
using Analytics::AnalyticsSettings;
using Common::MobileToolkitProfile;

namespace {

sdk::Adjust& Sdk() {
    return engine::Service<sdk::Adjust>();
}

constexpr std::string_view NO_INTERSTITIAL_TOKEN =
    "[Adjust] There is no InterShowEvent defined in the Adjust settings. Consider adding this event to track inter "
    "shows with Adjust";
constexpr std::string_view NO_REWARDED_TOKEN =
    "[Adjust] There is no RewardedShowEvent defined in the Adjust settings. Consider adding this event to track "
    "rewarded shows with Adjust";

// An empty token means that the event was not set up. The show is then not reported, and the
// warning is repeated for every such ad.
void LogShow(const std::string& token, std::string_view warningIfEmpty) {
    if (token.empty()) {
        engine::log::Write(engine::log::Level::Warning, warningIfEmpty);
    } else {
        AdjustManager::LogEvent(token);
    }
}

void OnAdSeen(Ads::AdType type, const std::string&, const std::string&) {
    const AnalyticsSettings& settings = AnalyticsSettings::Required();
    // Other ad types match neither line and send no show event, though their revenue may still be
    // tracked by OnAdRevenuePaid.
    if (type == Ads::AdType::Interstitial) LogShow(settings.GetAdjustInterShowEvent(), NO_INTERSTITIAL_TOKEN);
    if (type == Ads::AdType::RewardedVideo) LogShow(settings.GetAdjustRewardShowEvent(), NO_REWARDED_TOKEN);
}

void OnAdRevenuePaid(const std::string& adUnitID, const sdk::AdInfo& adInfo) {
    Sdk().TrackAdRevenue({.source = "applovin_max_sdk",
                          .revenue = adInfo.revenue,
                          .currency = "USD",
                          .network = adInfo.networkName,
                          .unit = adUnitID,
                          .placement = adInfo.placement});
}

void GDPRCallback() {
    // Works in one direction: a refusal is passed on, while a grant sends nothing.
    if (MobileToolkitProfile::Instance().HasRefusedAnalytics()) Sdk().disableThirdPartySharing();
}

}  // namespace

void AdjustManager::LogEvent(const std::string& eventToken, const sdk::Adjust::Parameters& callbackParameters,
                             const sdk::Adjust::Parameters& partnerParameters) {
    Sdk().TrackEvent({eventToken, callbackParameters, partnerParameters});
}

void AdjustManager::GDPRForgetUser() {
    Sdk().gdprForgetMe();
}

void AdjustManager::_UpdateConversionValue(int value) {
    Sdk().UpdateConversionValue(value);
}

engine::Routine AdjustManager::Instantiate(engine::Ref<engine::SceneObject> platformObject) {
    const auto settings = AnalyticsSettings::GetSettings();
    // The null test has to come first, for the second test reads through the pointer.
    if (!settings || !settings->ShouldInstantiateAttribution(AnalyticsSettings::ForcedAttributionPlatform::Adjust)) {
        // At once, so that it cannot start before the end of the frame.
        engine::DestroyNow(platformObject);
    }
    // Nothing is awaited, but the co_return is what makes this function a coroutine and so lets it
    // return a Routine.
    co_return;
}

void AdjustManager::Start() {
    Sdk().AttachTo(Object());
    Ads::AdManager::OnAdSeen.Subscribe(this, &OnAdSeen);
    auto& mediation = engine::Service<sdk::Mediation>();
    // Banners are included here, unlike in OnAdSeen, so revenue covers all three formats.
    for (sdk::AdCallbacks* format : {&mediation.Banner, &mediation.Interstitial, &mediation.Rewarded}) {
        format->OnRevenuePaid.Subscribe(this, &OnAdRevenuePaid);
    }

    using enum sdk::Adjust::Environment;
    // Instantiate has removed the adapter if there were no settings, so they can be demanded here.
    const AnalyticsSettings& settings = AnalyticsSettings::Required();
    Sdk().Start({.appToken = settings.GetAdjustAppToken(),
                 .environment = settings.Adjust_ForceSandboxMode ? Sandbox : Production,
                 .allowSuppressLogLevel = true,
                 .logLevel = sdk::Adjust::LogLevel::Suppress,
                 .sendInBackground = false});

    GDPR::OnConsentChanged.Subscribe(this, &GDPRCallback);
    // While the question is open the callback waits for the answer. Otherwise the stored answer is
    // applied at once, since a choice made in an earlier session may bring no change to react to.
    if (MobileToolkitProfile::Instance().IsConsentPending()) {
        GDPR::AddConsentCallback(&GDPRCallback);
    } else {
        GDPRCallback();
    }
    PostInitialization();
}

}  // namespace Tarnwell::TWAdjust
