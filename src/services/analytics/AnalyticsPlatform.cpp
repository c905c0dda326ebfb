/*
 * Turns typed calls about sessions, ads and levels into named events with a list of parameters,
 * and passes them through LogEvent to the Send of the concrete back-end. Two helpers build the
 * lists for ads and levels and leave out optional values that are missing. Showings of
 * interstitials and rewarded videos also read a count from the toolkit profile at the moment of
 * the call. The methods are virtual, so a back-end can replace one event and keep the others.
 */
#include "services/analytics/AnalyticsPlatform.h"

#include "services/analytics/AnalyticsEvents.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::MobileToolkit::Analytics {
namespace {

namespace Events = AnalyticsEvents;
namespace Parameters = AnalyticsParameters;
using Common::MobileToolkitProfile;

// Only the count can be left out; an empty network is still added as an empty text. Placement
// "menu", no network name and a count of 3 give placement, count and network, in that order.
EventData AdData(const std::string& placement, const std::string& network, std::optional<int> count = {}) {
    EventData data{{Parameters::Placement, placement}};
    if (count) data.emplace_back(Parameters::Count, *count);
    data.emplace_back(Parameters::Network, network);
    return data;
}

// Tests whether a score is present, not its value: level 7 with score 0 and an empty phase gives
// index 7 and score 0, with no progression entry.
EventData LevelData(int level, std::optional<int> score, const std::string& phase) {
    EventData data{{Parameters::Index, level}};
    if (score) data.emplace_back(Parameters::Score, *score);
    if (!phase.empty()) data.emplace_back(Parameters::Progression, phase);
    return data;
}

}  // namespace

void AnalyticsPlatform::LogSession() {
    LogEvent(Events::SessionStart);
}

void AnalyticsPlatform::LogSessionFromNotification(int notificationID) {
    LogEvent(Events::SessionNotification, {{Parameters::Index, notificationID}});
}

void AnalyticsPlatform::LogAdBannerShown(const std::string& placementID, const std::string& networkID) {
    LogEvent(Events::AdBannerShown, AdData(placementID, networkID));
}

void AnalyticsPlatform::LogAdBannerClicked(const std::string& placementID, const std::string& networkID) {
    LogEvent(Events::AdBannerClicked, AdData(placementID, networkID));
}

void AnalyticsPlatform::LogAdInterstitialShown(const std::string& placementID, const std::string& networkID) {
    // The count is read here but not raised, so it includes this showing only if the profile was
    // updated before the call.
    const int count = MobileToolkitProfile::Instance().AdsInterSeenCount();
    LogEvent(Events::AdInterstitialShown, AdData(placementID, networkID, count));
}

void AnalyticsPlatform::LogAdInterstitialClicked(const std::string& placementID, const std::string& networkID) {
    LogEvent(Events::AdInterstitialClicked, AdData(placementID, networkID));
}

// The shown and closed events carry the same ID under the same parameter, which lets the two be
// matched.
void AnalyticsPlatform::LogCriticalPathInterShown(int interID) {
    LogEvent(Events::AdCriticalInterShown, {{Parameters::Index, interID}});
}

void AnalyticsPlatform::LogCriticalPathInterClosed(int interID) {
    LogEvent(Events::AdCriticalInterClosed, {{Parameters::Index, interID}});
}

void AnalyticsPlatform::LogAdRewardedShown(const std::string& placementID, const std::string& networkID) {
    const int count = MobileToolkitProfile::Instance().AdsRewardedSeenCount();
    LogEvent(Events::AdRewardedShown, AdData(placementID, networkID, count));
}

void AnalyticsPlatform::LogAdRewardedClicked(const std::string& placementID, const std::string& networkID) {
    LogEvent(Events::AdRewardedClicked, AdData(placementID, networkID));
}

// The list is built directly because AdData would add a network entry, and this event has no
// network to name.
void AnalyticsPlatform::LogFloatingSpaceShown(const std::string& placementID) {
    LogEvent(Events::FloatingSpaceShown, {{Parameters::Placement, placementID}});
}

void AnalyticsPlatform::LogFloatingSpaceClicked(const std::string& placementID) {
    LogEvent(Events::FloatingSpaceClicked, {{Parameters::Placement, placementID}});
}

void AnalyticsPlatform::LogLevelStarted(int level, const std::string& progressionPhase) {
    // A level that is just starting has no score, and nullopt keeps that parameter out of the
    // event.
    LogEvent(Events::LevelStart, LevelData(level, std::nullopt, progressionPhase));
}

void AnalyticsPlatform::LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) {
    LogEvent(Events::LevelSuccess, LevelData(level, score, progressionPhase));
}

void AnalyticsPlatform::LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) {
    LogEvent(Events::LevelFail, LevelData(level, score, progressionPhase));
}

}  // namespace Tarnwell::MobileToolkit::Analytics
