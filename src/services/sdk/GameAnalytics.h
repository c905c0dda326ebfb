#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/host/System.h"

namespace engine {
class SceneObject;
}

namespace Tarnwell::sdk {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// Design, progression and ad events, remote configuration and A/B tests.
///
///     engine::Service<sdk::GameAnalytics>().NewProgressionEvent(sdk::ProgressionStatus::Complete, {"monument"}, 3);
class GameAnalytics {
public:
    enum class AdAction { Show, Clicked };
    enum class AdType { Undefined, Banner, Interstitial, RewardedVideo };

    virtual ~GameAnalytics() = default;

    /// Gives the service the scene object that it lives on.
    virtual void AttachTo(engine::SceneObject& object) = 0;
    /// Ends the service's own periodic reports, such as the frame rate.
    virtual void StopSpecialEvents() = 0;
    virtual void Initialize() = 0;
    /// Makes the service report the revenue of every impression of the mediation.
    virtual void SubscribeMediationImpressions() = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;

    virtual void NewDesignEvent(const std::string& name) = 0;
    /// Takes one to three progression levels, the widest first.
    virtual void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& levels,
                                     std::optional<int> score = std::nullopt) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) = 0;

    /// Empty when the player takes part in no test.
    virtual std::string GetABTestingId() const = 0;
    virtual std::string GetABTestingVariantId() const = 0;
    virtual std::optional<std::string> GetRemoteConfigValue(const std::string& key) const = 0;

    engine::Event<> OnRemoteConfigsUpdated;
};

}  // namespace Tarnwell::sdk
