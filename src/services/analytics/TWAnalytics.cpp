/*
 * Fans analytics calls out to a list of back-ends that is filled once, when consent is no longer
 * pending. `AddPlatform` only collects factories; `Initialize` turns them into back-ends, hands
 * them the stored consent, connects the ad events, opens the session and then runs the reports
 * held by `WhenInitialized`. From then on the log functions and the ad handlers all go through
 * `Broadcast`. With no back-ends, a broadcast is a loop over nothing.
 */
#include "services/analytics/TWAnalytics.h"

#include <utility>
#include <vector>

#include "engine/host/Application.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/consent/GDPR.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::MobileToolkit::Analytics::TWAnalytics {
namespace {

using Ads::AdManager;
using Ads::AdType;
using Common::MobileToolkitProfile;

/// How many of an install's first interstitials are also reported as its critical path.
constexpr int MAX_INTER_CRITICAL_PATH = 3;

// Besides holding the lists, this is the subscriber that `Initialize` names for the ad and consent
// events.
struct Hub : engine::Trackable {
    std::vector<PlatformFactory> factories;
    std::vector<std::unique_ptr<AnalyticsPlatform>> EnabledAnalytics;
    std::vector<std::function<void()>> heldReports;
};

engine::Static<Hub> s_Hub;
engine::Static<bool> s_Initialized;

// Calls one member function on each back-end, in the order the factories were added. The arguments
// go as const references and are not forwarded, since the next back-end needs them intact.
template <class Operation, class... Args>
void Broadcast(Operation operation, const Args&... args) {
    for (const auto& platform : s_Hub->EnabledAnalytics) std::invoke(operation, *platform, args...);
}

// Reads the profile afresh, so it serves both for the start and as the handler of
// `OnConsentChanged`, which carries no values.
void PassConsent() {
    Broadcast(&AnalyticsPlatform::SetConsent, MobileToolkitProfile::Instance().AnalyticsConsent());
}

// Release builds always report. A development build does so only if the settings exist and ask for
// it.
bool WantsBackEnds() {
    if (!engine::App().IsDevelopmentBuild()) return true;
    const auto settings = AnalyticsSettings::GetSettings();
    return settings && settings->SendAnalyticsInDebug;
}

// The count comes from the profile and is not kept here. With the limit at 3, a count of 3 is
// still reported and 4 is not, for the showing and the closing alike.
void LogCriticalPath(void (AnalyticsPlatform::*operation)(int)) {
    const int seen = MobileToolkitProfile::Instance().AdsInterSeenCount();
    if (seen <= MAX_INTER_CRITICAL_PATH) Broadcast(operation, seen);
}

void LogAdSeen(AdType type, const std::string& placement, const std::string& network) {
    if (type == AdType::Banner) Broadcast(&AnalyticsPlatform::LogAdBannerShown, placement, network);
    if (type == AdType::RewardedVideo) Broadcast(&AnalyticsPlatform::LogAdRewardedShown, placement, network);
    if (type == AdType::Interstitial) {
        Broadcast(&AnalyticsPlatform::LogAdInterstitialShown, placement, network);
        LogCriticalPath(&AnalyticsPlatform::LogCriticalPathInterShown);
    }
}

void LogAdClicked(AdType type, const std::string& placement, const std::string& network) {
    if (type == AdType::Banner) Broadcast(&AnalyticsPlatform::LogAdBannerClicked, placement, network);
    if (type == AdType::RewardedVideo) Broadcast(&AnalyticsPlatform::LogAdRewardedClicked, placement, network);
    if (type == AdType::Interstitial) Broadcast(&AnalyticsPlatform::LogAdInterstitialClicked, placement, network);
}

void LogAdClosed(AdType type) {
    if (type == AdType::Interstitial) LogCriticalPath(&AnalyticsPlatform::LogCriticalPathInterClosed);
}

}  // namespace

// A factory added after `Initialize` has completed is stored but never run.
void AddPlatform(PlatformFactory factory) {
    s_Hub->factories.push_back(factory);
}

void Initialize() {
    const MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
    if (profile.IsConsentPending()) {
        // Accepting the consent panel calls this function again. `AddConsentCallback` skips
        // duplicates, so several early calls still leave one waiting.
        GDPR::AddConsentCallback(&Initialize);
        return;
    }
    Hub& hub = *s_Hub;
    if (*s_Initialized) return;

    // Without back-ends the rest still runs: the module counts as initialised, and held reports
    // are released instead of piling up.
    if (WantsBackEnds()) {
        for (const PlatformFactory create : hub.factories) hub.EnabledAnalytics.push_back(create());
        // With no answer on record the back-ends keep their own default. This comes before
        // `LogSession`, so that the first event already respects a stored refusal.
        if (profile.HasAnswered()) PassConsent();
        GDPR::OnConsentChanged.Subscribe(&hub, &PassConsent);
    }
    AdManager::OnAdSeen.Subscribe(&hub, &LogAdSeen);
    AdManager::OnAdClicked.Subscribe(&hub, &LogAdClicked);
    AdManager::OnAdClosed.Subscribe(&hub, &LogAdClosed);

    Broadcast(&AnalyticsPlatform::LogSession);
    *s_Initialized = true;
    // The flag is set first, so a report that calls `WhenInitialized` itself runs at once. The
    // exchange empties the list before the loop, so each report runs once.
    for (const auto& report : std::exchange(hub.heldReports, {})) report();
}

bool IsInitialized() {
    return *s_Initialized;
}

void WhenInitialized(std::function<void()> report) {
    if (IsInitialized()) {
        report();
    } else {
        s_Hub->heldReports.push_back(std::move(report));
    }
}

void LogLevelStarted(int level, const std::string& progressionPhase) {
    Broadcast(&AnalyticsPlatform::LogLevelStarted, level, progressionPhase);
}

void LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) {
    Broadcast(&AnalyticsPlatform::LogLevelSuccess, level, score, progressionPhase);
}

void LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) {
    Broadcast(&AnalyticsPlatform::LogLevelFailed, level, score, progressionPhase);
}

void LogSessionFromNotification(int notificationID) {
    Broadcast(&AnalyticsPlatform::LogSessionFromNotification, notificationID);
}

void LogFloatingSpaceShown(const std::string& placementID) {
    Broadcast(&AnalyticsPlatform::LogFloatingSpaceShown, placementID);
}

void LogFloatingSpaceClicked(const std::string& placementID) {
    Broadcast(&AnalyticsPlatform::LogFloatingSpaceClicked, placementID);
}

void LogEvent(const std::string& eventName, const EventData& data, std::optional<float> valueToSum) {
    Broadcast(&AnalyticsPlatform::LogEvent, eventName, data, valueToSum);
}

}  // namespace Tarnwell::MobileToolkit::Analytics::TWAnalytics
