/*
 * Starts the header-bidding service from a settings asset. The asset describes its fields by name,
 * and the manager loads it, takes the app id for the platform and sets the service's options
 * straight after initializing it.
 */
#include "services/adapters/APSManager.h"

#include "engine/content/Content.h"
#include "engine/host/System.h"
#include "services/sdk/HeaderBidding.h"

namespace Tarnwell::APS {

void APSSettings::AnalyticsIds::Describe(engine::TypeInfo<AnalyticsIds>& type) {
    type.Field("AppId", &AnalyticsIds::AppId);
    type.Field("AmazonBannerSlotId", &AnalyticsIds::AmazonBannerSlotId);
    type.Field("AmazonInterstitialVideoSlotId", &AnalyticsIds::AmazonInterstitialVideoSlotId);
    type.Field("AmazonRewardedVideoSlotId", &AnalyticsIds::AmazonRewardedVideoSlotId);
}

void APSSettings::Describe(engine::TypeInfo<APSSettings>& type) {
    type.Field("AndroidIds", &APSSettings::AndroidIds);
    type.Field("iOSIds", &APSSettings::iOSIds);
}

void APSManager::Start() {
    // The asset is loaded before the service is asked for its state, so a missing asset throws
    // even when bidding is already running.
    const auto settings = engine::LoadResource<APSSettings>(APSSettings::APS_SETTINGS_NAME);
    if (!settings) throw std::runtime_error("Missing settings asset APSSettings");

    auto& bidding = engine::Service<sdk::HeaderBidding>();
    // A service that is already up keeps the options it has, for the return skips the setters too.
    if (bidding.IsInitialized()) return;

    bidding.Initialize(settings->Ids().AppId);
    bidding.EnableTesting(true);
    bidding.EnableLogging(true);
    bidding.UseGeoLocation(true);
    bidding.SetMraidPolicy(sdk::HeaderBidding::MraidPolicy::Custom);
    bidding.SetAdNetwork(sdk::HeaderBidding::AdNetwork::Max);
    bidding.SetMraidVersions({"1.0", "2.0", "3.0"});
}

}  // namespace Tarnwell::APS
