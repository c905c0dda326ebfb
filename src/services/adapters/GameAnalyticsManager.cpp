/*
 * Translates the toolkit's analytics calls into GameAnalytics events and brings the service's
 * remote configuration back into the game. The many Log methods are thin: they choose an action,
 * type or status and leave the building of the event to LogAd, LogCriticalInter or LogLevel. In
 * the other direction, Instantiate starts the service and connects RemoteBridge, which waits for
 * the configuration, logs the A/B test group and copies the values into RemoteSettings as soon as
 * that store is ready.
 */
#include "services/adapters/GameAnalyticsManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Strings.h"
#include "services/analytics/RemoteSettings.h"
#include "services/analytics/TWAnalytics.h"
#include "services/sdk/GameAnalytics.h"

namespace Tarnwell::Analytics::GameAnalytics {
namespace {

namespace RemoteSettings = MobileToolkit::Analytics::RemoteSettings;
namespace TWAnalytics = MobileToolkit::Analytics::TWAnalytics;
using AdAction = sdk::GameAnalytics::AdAction;
using AdType = sdk::GameAnalytics::AdType;
using sdk::ProgressionStatus;

constexpr std::size_t MAX_PHASE_PARTS = 2;

sdk::GameAnalytics& Sdk() {
    return engine::Service<sdk::GameAnalytics>();
}

void LogAd(AdAction action, AdType type, const std::string& placement, const std::string& network = {}) {
    // Callers that know no network leave it empty, and "default" goes out in its place.
    Sdk().NewAdEvent(action, type, network.empty() ? "default" : network, placement);
}

void LogCriticalInter(ProgressionStatus status, int interID) {
    // Start and Complete events belong together only through the id: 3 gives "critical_inter" and
    // "3" for both, so the shown and closed calls need the same number.
    Sdk().NewProgressionEvent(status, {"critical_inter", std::to_string(interID)});
}

// Builds the parts of a progression event, with the phase first and the level last. The phase
// "world:cave:boss" with level 7 is cut to "world" and "cave" and ends up as "world", "cave",
// "level_0007". An empty phase leaves "level_0007" alone.
void LogLevel(ProgressionStatus status, int level, std::optional<int> score, const std::string& phase) {
    std::vector<std::string> levels;
    if (!phase.empty()) {
        for (const std::string_view part : engine::Split(phase, ':')) levels.emplace_back(part);
    }
    if (levels.size() > MAX_PHASE_PARTS) {
        engine::log::Warning(
            "[GameAnalytics] Trying to send more than 2 dimensions as progression phase, only the first 2 will be "
            "processed");
        // Cut before the level is added, so that the level is never the part that is lost.
        levels.resize(MAX_PHASE_PARTS);
    }
    // Padded to at least four digits, which keeps names in numeric order when sorted as text up to
    // 9999; 12345 is written in full.
    levels.push_back(fmt::format("level_{:04}", level));
    Sdk().NewProgressionEvent(status, levels, score);
}

/// The service may answer before the store and the hub exist; each part of the answer then waits for its receiver.
class RemoteBridge final : public engine::Trackable {
public:
    void ReceiveUpdate() {
        // Only the first answer is taken; later updates from the service no longer reach this
        // object.
        Sdk().OnRemoteConfigsUpdated.UnsubscribeAll(this);
        if (const std::string test = Sdk().GetABTestingId(); !test.empty()) {
            const std::string event = "ABTest:" + test + ":" + Sdk().GetABTestingVariantId();
            // The text is captured by value because the hub may run this after ReceiveUpdate has
            // returned.
            TWAnalytics::WhenInitialized([event] { TWAnalytics::LogEvent(event); });
        }
        if (RemoteSettings::Initialized()) {
            CopyValues();
        } else {
            RemoteSettings::OnInitialize.Subscribe(this, &RemoteBridge::CopyValues);
        }
    }

private:
    void CopyValues() {
        // Makes the copy happen once when it was put off. When ReceiveUpdate calls this directly
        // there is no subscription to remove.
        RemoteSettings::OnInitialize.UnsubscribeAll(this);
        std::map<std::string, std::string> values;
        for (const std::string& key : RemoteSettings::GetVariableKeys()) {
            // Only keys that the store already knows are asked for, and a key without a remote
            // value is left out of the map rather than sent as an empty text.
            if (auto value = Sdk().GetRemoteConfigValue(key)) values[key] = std::move(*value);
        }
        RemoteSettings::UpdateConfig(values);
    }
};

}  // namespace

void GameAnalyticsRemote::Initialize() {
    // The bridge comes from the engine and not from a local variable, since the answer can arrive
    // long after this call.
    Sdk().OnRemoteConfigsUpdated.Subscribe(&engine::System<RemoteBridge>(), &RemoteBridge::ReceiveUpdate);
}

engine::Routine GameAnalyticsManager::Instantiate(engine::Ref<engine::SceneObject> platformObject) {
    // These calls run in one go, without a wait in between: the service is attached to its object
    // and its special events are stopped before it is initialized.
    Sdk().AttachTo(*platformObject);
    Sdk().StopSpecialEvents();
    Sdk().Initialize();
    Sdk().SubscribeMediationImpressions();
    GameAnalyticsRemote::Initialize();
    co_return;
}

void GameAnalyticsManager::LogAdBannerShown(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Show, AdType::Banner, placementID, networkID);
}

void GameAnalyticsManager::LogAdBannerClicked(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Clicked, AdType::Banner, placementID, networkID);
}

void GameAnalyticsManager::LogAdInterstitialShown(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Show, AdType::Interstitial, placementID, networkID);
}

void GameAnalyticsManager::LogAdInterstitialClicked(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Clicked, AdType::Interstitial, placementID, networkID);
}

void GameAnalyticsManager::LogCriticalPathInterShown(int interID) {
    LogCriticalInter(ProgressionStatus::Start, interID);
}

void GameAnalyticsManager::LogCriticalPathInterClosed(int interID) {
    LogCriticalInter(ProgressionStatus::Complete, interID);
}

void GameAnalyticsManager::LogAdRewardedShown(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Show, AdType::RewardedVideo, placementID, networkID);
}

void GameAnalyticsManager::LogAdRewardedClicked(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Clicked, AdType::RewardedVideo, placementID, networkID);
}

void GameAnalyticsManager::LogFloatingSpaceShown(const std::string& placementID) {
    // The service has no ad type for this format, so it goes out as Undefined, with "default" as
    // the network.
    LogAd(AdAction::Show, AdType::Undefined, placementID);
}

void GameAnalyticsManager::LogFloatingSpaceClicked(const std::string& placementID) {
    LogAd(AdAction::Clicked, AdType::Undefined, placementID);
}

void GameAnalyticsManager::LogLevelStarted(int level, const std::string& progressionPhase) {
    LogLevel(ProgressionStatus::Start, level, std::nullopt, progressionPhase);
}

void GameAnalyticsManager::LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) {
    LogLevel(ProgressionStatus::Complete, level, score, progressionPhase);
}

void GameAnalyticsManager::LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) {
    LogLevel(ProgressionStatus::Fail, level, score, progressionPhase);
}

void GameAnalyticsManager::SetConsent(bool consent) {
    Sdk().SetEnabledEventSubmission(consent);
}

void GameAnalyticsManager::Send(const std::string& eventName, const sdk::EventData&, std::optional<float>) {
    // The service reads colons as separators between the levels of an event's name, so
    // "shop_open_skin" is sent as "shop:open:skin". The event's data and value are not passed on.
    Sdk().NewDesignEvent(engine::ReplaceAll(eventName, "_", ":"));
}

}  // namespace Tarnwell::Analytics::GameAnalytics
