#pragma once

#include "services/analytics/AttributionPlatform.h"
#include "services/sdk/Adjust.h"
#include "services/toolkit/IInstantiablePlatform.h"

namespace Tarnwell::TWAdjust {

/// Reports full-screen ads and all ad revenue to the attribution service. A refusal of analytics stops that service
/// from sharing with its partners, for good.
class AdjustManager final : public MobileToolkit::Attribution::AttributionPlatform<AdjustManager>,
                            public MobileToolkit::Common::IInstantiablePlatform {
public:
    static void LogEvent(const std::string& eventToken, const sdk::Adjust::Parameters& callbackParameters = {},
                         const sdk::Adjust::Parameters& partnerParameters = {});

    void GDPRForgetUser() override;

    /// Removes the adapter when the settings are missing or ask for another service.
    engine::Routine Instantiate(engine::Ref<engine::SceneObject> platformObject) override;
    std::string GetName() const override { return "Adjust"; }

private:
    void Start() override;
    void _RegisterAppForAdNetworkAttribution() override {}
    void _UpdateConversionValue(int value) override;
};

}  // namespace Tarnwell::TWAdjust
