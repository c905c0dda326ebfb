#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "services/consent/IGDPRForgettable.h"
#include "services/sdk/EventData.h"

namespace Tarnwell::MobileToolkit::Analytics {

using sdk::EventData;

/// An analytics back-end. One that can send a named event with parameters gets the standard events from here; one
/// with richer concepts overrides those it can express better. An empty phase or network name is none.
class AnalyticsPlatform : public engine::Trackable, public GDPR::IGDPRForgettable {
public:
    virtual void LogSession();
    virtual void LogSessionFromNotification(int notificationID);

    virtual void LogAdBannerShown(const std::string& placementID, const std::string& networkID);
    virtual void LogAdBannerClicked(const std::string& placementID, const std::string& networkID);
    virtual void LogAdInterstitialShown(const std::string& placementID, const std::string& networkID);
    virtual void LogAdInterstitialClicked(const std::string& placementID, const std::string& networkID);
    virtual void LogCriticalPathInterShown(int interID);
    virtual void LogCriticalPathInterClosed(int interID);
    virtual void LogAdRewardedShown(const std::string& placementID, const std::string& networkID);
    virtual void LogAdRewardedClicked(const std::string& placementID, const std::string& networkID);
    virtual void LogFloatingSpaceShown(const std::string& placementID);
    virtual void LogFloatingSpaceClicked(const std::string& placementID);

    virtual void LogLevelStarted(int level, const std::string& progressionPhase);
    virtual void LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase);
    virtual void LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase);

    virtual void SetConsent(bool consent) = 0;
    /// Most services offer no erasure.
    void GDPRForgetUser() override {}

    void LogEvent(const std::string& eventName, const EventData& data = {}, std::optional<float> valueToSum = {}) {
        Send(eventName, data, valueToSum);
    }

private:
    virtual void Send(const std::string& eventName, const EventData& data, std::optional<float> valueToSum) = 0;
};

}  // namespace Tarnwell::MobileToolkit::Analytics
