#pragma once

#include "engine/host/System.h"
#include "services/analytics/AnalyticsPlatform.h"
#include "services/sdk/CustomEvents.h"

namespace Tarnwell::MobileToolkit::Analytics {

/// The back-end for the engine's own analytics. That service has no consent switch, so the gate is here.
class EngineAnalytics final : public AnalyticsPlatform {
public:
    void SetConsent(bool consent) override { m_HasConsent = consent; }

private:
    void Send(const std::string& eventName, const EventData& data, std::optional<float>) override {
        if (m_HasConsent) engine::Service<sdk::CustomEvents>().Send(eventName, data);
    }

    bool m_HasConsent = true;  ///< A game that never asks is never told.
};

}  // namespace Tarnwell::MobileToolkit::Analytics
