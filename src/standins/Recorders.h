#pragma once

#include "services/sdk/Adjust.h"
#include "services/sdk/CustomEvents.h"
#include "services/sdk/Facebook.h"
#include "services/sdk/Firebase.h"
#include "services/sdk/HeaderBidding.h"
#include "standins/StandIn.h"

/// The stand-ins that only listen. An event with parameters is recorded as "level_success index=3 score=40".
namespace standins {

// It has no start and no switch, so events are delivered from the first call on.
class CustomEventsStandIn final : public StandIn, public Tarnwell::sdk::CustomEvents {
public:
    CustomEventsStandIn() : StandIn("Engine analytics") {}

    void Send(const std::string& name, const Tarnwell::sdk::EventData& data) override;
};

/// Failing, it reports that its start is over and stays uninitialised.
class FacebookStandIn final : public StandIn, public Tarnwell::sdk::Facebook {
public:
    FacebookStandIn() : StandIn("Facebook") {}

    bool IsInitialized() const override { return m_IsInitialized; }
    void Initialize(std::function<void()> onComplete) override;
    void ActivateApp() override { Record("ActivateApp"); }
    // Events logged before the start has completed are passed on with a false flag, not held back
    // for later.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Tarnwell::sdk::EventData& data) override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void DisableCodelessEvents() override { Record("DisableCodelessEvents"); }

private:
    // Set only by the answer to `Initialize`, so it is still false right after that call returns.
    bool m_IsInitialized = false;
};

// Collection is on from the beginning and needs no start; only `SetAnalyticsCollectionEnabled`
// changes it.
class FirebaseStandIn final : public StandIn, public Tarnwell::sdk::Firebase {
public:
    FirebaseStandIn() : StandIn("Firebase") {}

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;

private:
    bool m_Collects = true;
};

/// Once told to forget the device, it sends nothing more.
class AdjustStandIn final : public StandIn, public Tarnwell::sdk::Adjust {
public:
    AdjustStandIn() : StandIn("Adjust") {}

    void AttachTo(engine::SceneObject&) override { Record("AttachTo"); }
    void Start(const Config& config) override;
    // The token goes in separately, so the recorded text is the same for each event.
    void TrackEvent(const TrackedEvent& event) override { Deliver("TrackEvent", !m_HasForgotten, event.token); }
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void disableThirdPartySharing() override { Record("disableThirdPartySharing"); }
    void gdprForgetMe() override;
    void UpdateConversionValue(int value) override;

private:
    // Goes from false to true once and gates `TrackEvent` and `TrackAdRevenue`, but not `Start` or
    // the plain settings.
    bool m_HasForgotten = false;
};

class HeaderBiddingStandIn final : public StandIn, public Tarnwell::sdk::HeaderBidding {
public:
    HeaderBiddingStandIn() : StandIn("Header bidding") {}

    bool IsInitialized() const override { return m_IsInitialized; }
    void Initialize(const std::string& appId) override;
    void EnableTesting(bool enabled) override;
    void EnableLogging(bool enabled) override;
    void UseGeoLocation(bool enabled) override;
    void SetMraidPolicy(MraidPolicy policy) override;
    void SetAdNetwork(AdNetwork network) override;
    void SetMraidVersions(const std::vector<std::string>& versions) override;

private:
    bool m_IsInitialized = false;
};

}  // namespace standins
