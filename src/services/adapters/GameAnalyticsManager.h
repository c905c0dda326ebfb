#pragma once

#include "services/analytics/AnalyticsPlatform.h"
#include "services/toolkit/IInstantiablePlatform.h"

namespace Tarnwell::Analytics::GameAnalytics {

/// Both starts the GameAnalytics service and translates the standard events into its ad, progression and design
/// events. The toolkit and the analytics hub each make one; it holds no state.
class GameAnalyticsManager final : public MobileToolkit::Analytics::AnalyticsPlatform,
                                   public MobileToolkit::Common::IInstantiablePlatform {
public:
    engine::Routine Instantiate(engine::Ref<engine::SceneObject> platformObject) override;
    std::string GetName() const override { return "GameAnalytics"; }

    void LogAdBannerShown(const std::string& placementID, const std::string& networkID) override;
    void LogAdBannerClicked(const std::string& placementID, const std::string& networkID) override;
    void LogAdInterstitialShown(const std::string& placementID, const std::string& networkID) override;
    void LogAdInterstitialClicked(const std::string& placementID, const std::string& networkID) override;
    void LogCriticalPathInterShown(int interID) override;
    void LogCriticalPathInterClosed(int interID) override;
    void LogAdRewardedShown(const std::string& placementID, const std::string& networkID) override;
    void LogAdRewardedClicked(const std::string& placementID, const std::string& networkID) override;
    void LogFloatingSpaceShown(const std::string& placementID) override;
    void LogFloatingSpaceClicked(const std::string& placementID) override;

    void LogLevelStarted(int level, const std::string& progressionPhase) override;
    void LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) override;
    void LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) override;

    void SetConsent(bool consent) override;

private:
    void Send(const std::string& eventName, const sdk::EventData& data, std::optional<float> valueToSum) override;
};

/// Brings the service's first remote configuration into the remote settings, and reports the A/B test.
namespace GameAnalyticsRemote {
void Initialize();
}

}  // namespace Tarnwell::Analytics::GameAnalytics
