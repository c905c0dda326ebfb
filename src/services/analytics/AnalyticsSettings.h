#pragma once

#include <string>
#include <vector>

#include "services/toolkit/MTSettingsFile.h"

namespace Tarnwell::MobileToolkit::Analytics {

enum class RemoteVariableType { String, Int, Float, Double, Bool };
ENGINE_ENUM(RemoteVariableType, String, Int, Float, Double, Bool)

/// One remote switch: `{Key: pet, VariableType: Bool, DefaultValue: "true"}`. Values stay text until they are read.
struct RemoteVariable {
    static void Describe(engine::TypeInfo<RemoteVariable>& type);

    const std::string& CurrentValue() const { return m_CurrentValue; }
    void UpdateCurrentValue(std::string value) { m_CurrentValue = std::move(value); }

    std::string Key;
    std::string DefaultValue;
    RemoteVariableType VariableType = RemoteVariableType::String;
    std::string m_CurrentValue;  ///< Not authored: the default, until the remote service replaces it.
};

/// What the analytics and attribution services are told, and which remote switches there are.
class AnalyticsSettings final : public Common::MTSettingsFile<AnalyticsSettings> {
public:
    enum class ForcedAttributionPlatform { Default, Tenjin, Adjust };

    static constexpr std::string_view RESOURCES_PATH = "MTAnalyticsSettings";
    static constexpr std::string_view ASSETS_PATH = "Assets/TarnwellConfig/Resources/MTAnalyticsSettings.asset";

    static void Describe(engine::TypeInfo<AnalyticsSettings>& type);

    bool ShouldInstantiateAttribution(ForcedAttributionPlatform platform) const {
        return ForcedAttribution_International == platform ||
               ForcedAttribution_International == ForcedAttributionPlatform::Default;
    }
    const std::string& GetAdjustAppToken() const { return Adjust_AppToken; }
    const std::string& GetAdjustInterShowEvent() const { return Adjust_InterShowEvent; }
    const std::string& GetAdjustRewardShowEvent() const { return Adjust_RewardedShowEvent; }

    bool SendAnalyticsInDebug = false;  ///< Without it a development build has no back-ends.
    bool SendConnectionEvents = false;
    std::vector<RemoteVariable> RemoteSettings;
    std::string TenjinAPIKey;
    std::string Adjust_AppToken;
    std::string Adjust_AppTokenChina;
    bool Adjust_ForceSandboxMode = false;
    std::string Adjust_InterShowEvent;
    std::string Adjust_InterShowEventChina;
    std::string Adjust_RewardedShowEvent;
    std::string Adjust_RewardedShowEventChina;
    ForcedAttributionPlatform ForcedAttribution_International = ForcedAttributionPlatform::Default;
    ForcedAttributionPlatform ForcedAttribution_China = ForcedAttributionPlatform::Default;
};
ENGINE_ENUM(AnalyticsSettings::ForcedAttributionPlatform, Default, Tenjin, Adjust)

}  // namespace Tarnwell::MobileToolkit::Analytics
