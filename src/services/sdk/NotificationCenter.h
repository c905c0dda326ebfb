#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/time/Calendar.h"

namespace Tarnwell::sdk {

/// The phone's local-notification service. What is scheduled there outlives the application.
class NotificationCenter {
public:
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Status { Unknown, Scheduled, Delivered };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::optional<std::string> smallIcon;
        std::optional<std::string> largeIcon;
        engine::LocalTime fireTime;
        engine::Color color;
    };

    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual Status GetStatus(int id) const = 0;
    virtual void Send(int id, const Notification& notification, const std::string& channelId) = 0;
    virtual void UpdateScheduled(int id, const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    /// The id of the notification that opened the application, if one did.
    virtual std::optional<int> GetLastIntentId() const = 0;
};

}  // namespace Tarnwell::sdk
