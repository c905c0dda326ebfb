/*
 * Imitates network pings and the notification centre without using the device. A ping is given its
 * outcome when it starts and reveals it once its time has passed. Notifications sit in a map by
 * id, and their status is worked out from the clock whenever it is asked for.
 */
#include "standins/DeviceStandIns.h"

#include <fmt/format.h>

#include "engine/time/Time.h"

namespace standins {
namespace {

class LocalPing final : public Tarnwell::sdk::Ping {
public:
    // The reply time is in milliseconds: 0.25 seconds gives 250. A lost ping also takes the full
    // time to finish, and then reports -1, the same value as one still under way.
    LocalPing(float seconds, bool succeeds)
        : m_DoneTime(engine::Time::Real() + seconds), m_ReplyTime(succeeds ? static_cast<int>(seconds * 1000) : -1) {}

    bool IsDone() const override { return engine::Time::Real() >= m_DoneTime; }
    int ReplyTime() const override { return IsDone() ? m_ReplyTime : -1; }

private:
    float m_DoneTime;
    int m_ReplyTime;
};

}  // namespace

std::unique_ptr<Tarnwell::sdk::Ping> NetworkStandIn::StartPing(const std::string& address) {
    Record("Ping " + address);
    return std::make_unique<LocalPing>(m_Latency, Succeeds());
}

void NotificationCenterStandIn::RegisterChannel(const Channel& channel) {
    Record(fmt::format("RegisterChannel {}|{}|{}", channel.id, channel.name, channel.description));
}

NotificationCenterStandIn::Status NotificationCenterStandIn::GetStatus(int id) const {
    const auto found = m_Notifications.find(id);
    if (found == m_Notifications.end()) return Status::Unknown;
    // A notification due exactly now already counts as delivered. A cancelled one reads as
    // Unknown, because its entry is gone.
    return found->second.fireTime > engine::Calendar::LocalNow() ? Status::Scheduled : Status::Delivered;
}

void NotificationCenterStandIn::Send(int id, const Notification& notification, const std::string& channelId) {
    Store("Send", id, notification, channelId);
}

void NotificationCenterStandIn::UpdateScheduled(int id, const Notification& notification,
                                                const std::string& channelId) {
    Store("UpdateScheduled", id, notification, channelId);
}

void NotificationCenterStandIn::Cancel(int id) {
    Record(fmt::format("Cancel {}", id));
    m_Notifications.erase(id);
}

void NotificationCenterStandIn::Store(std::string_view call, int id, const Notification& notification,
                                      const std::string& channelId) {
    Record(fmt::format("{} {} {}", call, id, channelId));
    // Sending and updating both replace the entry for an id or add a missing one. Failing leaves
    // an earlier entry untouched.
    if (m_Condition != Condition::Failing) m_Notifications[id] = notification;
}

}  // namespace standins
