#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/toolkit/IInstantiablePlatform.h"

namespace Tarnwell::APS {

/// The ids of the header-bidding partner. The slots are for the mediation's own set-up.
class APSSettings final : public engine::Asset {
public:
    struct AnalyticsIds {
        static void Describe(engine::TypeInfo<AnalyticsIds>& type);

        std::string AppId;
        std::string AmazonBannerSlotId;
        std::string AmazonInterstitialVideoSlotId;
        std::string AmazonRewardedVideoSlotId;
    };

    static constexpr std::string_view APS_SETTINGS_NAME = "APSSettings";
    /// The folder and the ending under which editing tools expect the asset.
    static constexpr std::string_view APS_SETTINGS_PATH = "APS";
    static constexpr std::string_view APS_SETTINGS_EXTENSION = ".asset";

    static void Describe(engine::TypeInfo<APSSettings>& type);

    const AnalyticsIds& Ids() const { return AndroidIds; }

    AnalyticsIds AndroidIds;
    AnalyticsIds iOSIds;
};

/// Starts the header-bidding partner. The toolkit does not wait for it.
class APSManager final : public engine::Component, public MobileToolkit::Common::IInstantiablePlatform {
public:
    std::string GetName() const override { return "APS"; }

private:
    void Start() override;
};

}  // namespace Tarnwell::APS
