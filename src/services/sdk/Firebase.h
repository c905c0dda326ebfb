/*
 * Declares the analytics calls, with event parameters as a list of typed name and value pairs.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tarnwell::sdk {

/// Firebase analytics.
class Firebase {
public:
    struct Parameter {
        std::string name;
        // Unlike `EventValue` there is no bool or float here, so such values end up as one of
        // these three.
        std::variant<std::string, std::int64_t, double> value;
    };

    virtual ~Firebase() = default;

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

}  // namespace Tarnwell::sdk
