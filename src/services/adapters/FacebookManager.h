#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsPlatform.h"
#include "services/toolkit/IInstantiablePlatform.h"

namespace Tarnwell::Facebook {

/// Starts Facebook app events, with the stored consent.
class FacebookManager final : public engine::Component, public MobileToolkit::Common::IInstantiablePlatform {
public:
    /// Never raised when the start fails.
    static inline engine::Event<> OnInit;

    std::string GetName() const override { return "Facebook"; }

private:
    void Start() override;
};

/// The back-end for Facebook. It holds events back until the service is up, and drops them while consent is refused,
/// for the service's own switches cover only what it collects by itself.
class FacebookAnalytics final : public MobileToolkit::Analytics::AnalyticsPlatform {
public:
    FacebookAnalytics();

    void SetConsent(bool consent) override;

private:
    struct BufferedEvent {
        std::string EventName;
        sdk::EventData Data;
    };

    void Send(const std::string& eventName, const sdk::EventData& data, std::optional<float> valueToSum) override;
    void ShootBufferedEvents();

    std::vector<BufferedEvent> m_BufferedEvents;
    bool m_HasConsent = true;
};

}  // namespace Tarnwell::Facebook
