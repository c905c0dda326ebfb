/*
 * Turns calls to the analytics and attribution services into lines of text. Settings go to
 * `Record`, while events go to `Deliver`, in several cases with a flag that tells whether the
 * service would send them at that moment. The flags change through the services' own calls, so the
 * same event can fare differently before and after a start, an opt-out or a request to be
 * forgotten.
 */
#include "standins/Recorders.h"

#include <fmt/format.h>

namespace standins {
namespace {

template <class Parameters>
std::string EventText(std::string name, const Parameters& parameters) {
    // The binding takes map entries as well as Firebase's parameters, so both kinds of event share
    // this one format, in the order of the container.
    for (const auto& [key, value] : parameters) {
        name += " " + key + "=" + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
    return name;
}

}  // namespace

void CustomEventsStandIn::Send(const std::string& name, const Tarnwell::sdk::EventData& data) {
    Deliver(EventText(name, data));
}

void FacebookStandIn::Initialize(std::function<void()> onComplete) {
    Record("Initialize");
    Answer([this, onComplete] {
        // The condition is read when the answer arrives, not when the start was requested. The
        // flag is set before `onComplete`, so the callback can already ask `IsInitialized`.
        m_IsInitialized = m_Condition != Condition::Failing;
        onComplete();
    });
}

void FacebookStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const Tarnwell::sdk::EventData& data) {
    // A value to sum goes between name and parameters: "purchase +1.5 index=3". The optional
    // itself is tested, so a value of 0 is still written.
    Deliver(EventText(valueToSum ? fmt::format("{} +{}", name, *valueToSum) : name, data), m_IsInitialized);
}

void FacebookStandIn::SetAdvertiserIdCollectionEnabled(bool enabled) {
    Record(fmt::format("SetAdvertiserIdCollectionEnabled {}", enabled));
}

void FacebookStandIn::SetAutoLogAppEventsEnabled(bool enabled) {
    Record(fmt::format("SetAutoLogAppEventsEnabled {}", enabled));
}

void FirebaseStandIn::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Ad unit names are kept out of the event's main text and passed to `Deliver` separately, as
    // "with ad_unit_name=...". Without one, that argument is empty. The other parameters keep
    // their order.
    std::vector<Parameter> shown;
    std::vector<Parameter> secret;
    for (const Parameter& parameter : parameters)
        (parameter.name == "ad_unit_name" ? secret : shown).push_back(parameter);
    Deliver(EventText(name, shown), m_Collects, secret.empty() ? "" : EventText("with", secret));
}

void FirebaseStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    Record(fmt::format("SetAnalyticsCollectionEnabled {}", enabled));
    // This affects later events only; those already delivered stay as they were.
    m_Collects = enabled;
}

void AdjustStandIn::Start(const Config& config) {
    Deliver(config.environment == Environment::Sandbox ? "Start Sandbox" : "Start Production", true, config.appToken);
}

void AdjustStandIn::TrackAdRevenue(const AdRevenue& revenue) {
    // The ad unit is passed apart from the text, just as `Start` does with the app token and
    // `TrackEvent` with the event token.
    Deliver(fmt::format("TrackAdRevenue {} {} {} {} {}", revenue.source, revenue.revenue, revenue.currency,
                        revenue.network, revenue.placement),
            !m_HasForgotten, revenue.unit);
}

void AdjustStandIn::gdprForgetMe() {
    Deliver("gdprForgetMe");
    // Nothing sets this back, so a later `Start` does not bring tracking back either.
    m_HasForgotten = true;
}

void AdjustStandIn::UpdateConversionValue(int value) {
    Record(fmt::format("UpdateConversionValue {}", value));
}

void HeaderBiddingStandIn::Initialize(const std::string& appId) {
    Record("Initialize", appId);
    // Success is decided when the answer arrives, so `IsInitialized` stays false until then, and a
    // failed repeat of the start turns it false again.
    Answer([this] { m_IsInitialized = Succeeds(); });
}

void HeaderBiddingStandIn::EnableTesting(bool enabled) {
    Record(fmt::format("EnableTesting {}", enabled));
}

void HeaderBiddingStandIn::EnableLogging(bool enabled) {
    Record(fmt::format("EnableLogging {}", enabled));
}

void HeaderBiddingStandIn::UseGeoLocation(bool enabled) {
    Record(fmt::format("UseGeoLocation {}", enabled));
}

void HeaderBiddingStandIn::SetMraidPolicy(MraidPolicy policy) {
    Record(policy == MraidPolicy::Custom ? "SetMraidPolicy Custom" : "SetMraidPolicy Automatic");
}

void HeaderBiddingStandIn::SetAdNetwork(AdNetwork network) {
    Record(network == AdNetwork::Max ? "SetAdNetwork Max" : "SetAdNetwork Unknown");
}

void HeaderBiddingStandIn::SetMraidVersions(const std::vector<std::string>& versions) {
    Record(fmt::format("SetMraidVersions {}", fmt::join(versions, " ")));
}

}  // namespace standins
