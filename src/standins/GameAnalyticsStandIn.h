#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/TypeInfo.h"
#include "services/sdk/GameAnalytics.h"
#include "standins/StandIn.h"

namespace standins {

/// What the stand-in serves as the remote configuration: settings/remote_config.yaml.
class RemoteConfig final : public engine::Asset {
public:
    static constexpr std::string_view PATH = "settings/remote_config";

    static void Describe(engine::TypeInfo<RemoteConfig>& type);

    std::string abTest;  ///< Empty for none.
    std::string abVariant;
    std::map<std::string, std::string> values;
};

/// Records events as "Design session:start", "Progression Complete level_0003 40" and "Ad Show Banner network place".
/// Out of order, it serves no remote configuration.
class GameAnalyticsStandIn final : public StandIn, public Tarnwell::sdk::GameAnalytics {
public:
    GameAnalyticsStandIn() : StandIn("GameAnalytics") {}

    void AttachTo(engine::SceneObject&) override { Record("AttachTo"); }
    void StopSpecialEvents() override { Record("StopSpecialEvents"); }
    void Initialize() override;
    void SubscribeMediationImpressions() override;
    void SetEnabledEventSubmission(bool enabled) override;

    void NewDesignEvent(const std::string& name) override { Submit("Design " + name); }
    void NewProgressionEvent(Tarnwell::sdk::ProgressionStatus status, const std::vector<std::string>& levels,
                             std::optional<int> score) override;
    void NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) override;

    std::string GetABTestingId() const override { return m_Config ? m_Config->abTest : ""; }
    std::string GetABTestingVariantId() const override { return m_Config ? m_Config->abVariant : ""; }
    std::optional<std::string> GetRemoteConfigValue(const std::string& key) const override;

    /// What happens by itself a little after `Initialize`.
    void ServeRemoteConfig();

private:
    void Submit(const std::string& event) { Deliver(event, m_IsInitialized && m_SubmitsEvents); }

    bool m_IsInitialized = false;
    bool m_SubmitsEvents = true;
    std::shared_ptr<RemoteConfig> m_Config;  ///< Empty until it has been served.
};

}  // namespace standins
