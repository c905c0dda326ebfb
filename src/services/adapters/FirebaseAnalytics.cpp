/*
 * Sends analytics events and ad revenue to Firebase along two separate paths. FirebaseAnalytics
 * converts the toolkit's event data into Firebase parameters, while FirebaseFlintmoorMAX listens
 * to the mediation service and logs each paid impression directly. Neither keeps any state or
 * buffer.
 */
#include "services/adapters/FirebaseAnalytics.h"

#include "engine/host/System.h"
#include "services/sdk/Firebase.h"
#include "services/sdk/Mediation.h"

namespace Tarnwell::TWFirebase {
namespace {

using Parameter = sdk::Firebase::Parameter;

sdk::Firebase& Sdk() {
    return engine::Service<sdk::Firebase>();
}

/// Firebase knows only texts, long integers and doubles.
template <class T>
Parameter ToParameter(const std::string& name, const T& value) {
    // The choice is made at compile time because the branches do not all compile for each type: a
    // text cannot be cast to a number. A bool would count as integral, so true would go out as 1.
    if constexpr (std::is_integral_v<T>) {
        return {name, static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {name, static_cast<double>(value)};
    } else {
        return {name, value};
    }
}

void OnAdRevenuePaidEvent(const std::string&, const sdk::AdInfo& adInfo) {
    Sdk().LogEvent("ad_impression", {
                                        {"ad_platform", "AppLovin"},
                                        {"ad_source", adInfo.networkName},
                                        {"ad_unit_name", adInfo.adUnitIdentifier},
                                        {"ad_format", adInfo.placement},
                                        {"value", adInfo.revenue},
                                        {"currency", "USD"},
                                    });
}

}  // namespace

void FirebaseAnalytics::SetConsent(bool consent) {
    Sdk().SetAnalyticsCollectionEnabled(consent);
}

void FirebaseAnalytics::Send(const std::string& eventName, const sdk::EventData& data, std::optional<float>) {
    std::vector<Parameter> parameters;
    for (const auto& entry : data) {
        // The data holds variants. The visit picks the type that is stored, and ToParameter widens
        // it, so an int 5 becomes a 64-bit 5 and a float 0.5 a double 0.5.
        parameters.push_back(
            std::visit([&](const auto& value) { return ToParameter(entry.first, value); }, entry.second));
    }
    Sdk().LogEvent(eventName, parameters);
}

void FirebaseFlintmoorMAX::Start() {
    auto& mediation = engine::Service<sdk::Mediation>();
    // All three formats share one handler, which tells them apart only by what the ad info
    // carries.
    for (sdk::AdCallbacks* format : {&mediation.Interstitial, &mediation.Banner, &mediation.Rewarded}) {
        format->OnRevenuePaid.Subscribe(this, &OnAdRevenuePaidEvent);
    }
}

}  // namespace Tarnwell::TWFirebase
