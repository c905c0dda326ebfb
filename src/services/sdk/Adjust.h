/*
 * Declares the calls and plain structs through which the game hands installs, events and ad
 * revenue to the attribution service. It holds no state: each call is pure virtual, and the data
 * travels in the nested structs.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Tarnwell::sdk {

/// The attribution service.
class Adjust {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Info, Suppress };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct Config {
        std::string appToken;
        // Production is the default, so a test setup has to ask for the sandbox explicitly.
        Environment environment = Environment::Production;
        bool allowSuppressLogLevel = false;
        LogLevel logLevel = LogLevel::Info;
        bool sendInBackground = true;
    };

    struct TrackedEvent {
        std::string token;
        // A list of pairs, not a map: the order is kept, and a repeated key is not merged here.
        Parameters callbackParameters;
        Parameters partnerParameters;
    };

    struct AdRevenue {
        std::string source;
        // An amount in `currency`, which starts empty and has to be filled in with it.
        double revenue = 0.0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    virtual ~Adjust() = default;

    /// Gives the service the scene object that it lives on.
    virtual void AttachTo(engine::SceneObject& object) = 0;
    virtual void Start(const Config& config) = 0;
    virtual void TrackEvent(const TrackedEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void disableThirdPartySharing() = 0;
    virtual void gdprForgetMe() = 0;
    virtual void UpdateConversionValue(int value) = 0;
};

}  // namespace Tarnwell::sdk
