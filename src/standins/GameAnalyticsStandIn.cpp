/*
 * Records analytics calls as readable text and serves remote settings from a local asset.
 * Initialize marks the service as started and leaves the settings to a later answer, so the two
 * can differ. Progression, ad and impression events are each turned into one line and handed to
 * Submit.
 */
#include "standins/GameAnalyticsStandIn.h"

#include <array>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "services/sdk/Mediation.h"

namespace standins {

namespace sdk = Tarnwell::sdk;

namespace {

// The names are looked up by the enumerator's number, so the order in these three tables must
// follow the enums.
constexpr std::array STATUS_NAMES{"Undefined", "Start", "Complete", "Fail"};
constexpr std::array AD_ACTION_NAMES{"Show", "Clicked"};
constexpr std::array AD_TYPE_NAMES{"Undefined", "Banner", "Interstitial", "RewardedVideo"};

const char* NameIn(const auto& names, auto value) {
    // A value past the end of its table throws instead of reading outside it.
    return names.at(static_cast<std::size_t>(value));
}

}  // namespace

void RemoteConfig::Describe(engine::TypeInfo<RemoteConfig>& type) {
    type.Field("abTest", &RemoteConfig::abTest);
    type.Field("abVariant", &RemoteConfig::abVariant);
    type.Field("values", &RemoteConfig::values);
}

void GameAnalyticsStandIn::Initialize() {
    Record("Initialize");
    m_IsInitialized = true;
    Answer([this] { ServeRemoteConfig(); });
}

void GameAnalyticsStandIn::ServeRemoteConfig() {
    // On failure the settings stay as they were and listeners hear nothing, although the service
    // already counts as initialized.
    if (!Succeeds()) return;
    // Loaded before the event, so that listeners can read the new values at once.
    m_Config = engine::LoadAsset<RemoteConfig>(RemoteConfig::PATH);
    OnRemoteConfigsUpdated.Raise();
}

std::optional<std::string> GameAnalyticsStandIn::GetRemoteConfigValue(const std::string& key) const {
    // Gives the same empty result for settings that have not been loaded and for an unknown key,
    // so callers need one fallback for both.
    if (!m_Config || !m_Config->values.contains(key)) return std::nullopt;
    return m_Config->values.at(key);
}

void GameAnalyticsStandIn::SubscribeMediationImpressions() {
    Record("SubscribeMediationImpressions");
    auto& mediation = engine::Service<sdk::Mediation>();
    for (sdk::AdCallbacks* format : {&mediation.Banner, &mediation.Interstitial, &mediation.Rewarded}) {
        format->OnRevenuePaid.Subscribe(this, [this](const std::string&, const sdk::AdInfo& info) {
            Submit(fmt::format("Impression {}", info.revenue));
        });
    }
}

void GameAnalyticsStandIn::SetEnabledEventSubmission(bool enabled) {
    Record(fmt::format("SetEnabledEventSubmission {}", enabled));
    m_SubmitsEvents = enabled;
}

void GameAnalyticsStandIn::NewProgressionEvent(sdk::ProgressionStatus status, const std::vector<std::string>& levels,
                                               std::optional<int> score) {
    const std::string event = fmt::format("Progression {} {}", NameIn(STATUS_NAMES, status), fmt::join(levels, "/"));
    // Levels world1 and level3 with status Complete and score 250 give "Progression Complete
    // world1/level3 250". A score of 0 is still written; only an absent one is left out.
    Submit(score ? fmt::format("{} {}", event, *score) : event);
}

void GameAnalyticsStandIn::NewAdEvent(AdAction action, AdType type, const std::string& sdkName,
                                      const std::string& placement) {
    Submit(fmt::format("Ad {} {} {} {}", NameIn(AD_ACTION_NAMES, action), NameIn(AD_TYPE_NAMES, type), sdkName,
                       placement));
}

}  // namespace standins
