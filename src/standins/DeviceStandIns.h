#pragma once

#include <map>

#include "engine/host/Haptics.h"
#include "services/sdk/Network.h"
#include "services/sdk/NotificationCenter.h"
#include "standins/StandIn.h"

/// The stand-ins for the phone's own services.
namespace standins {

/// Answers pings locally; failing, it reports them lost. Offline, it takes every other stand-in offline with it.
class NetworkStandIn final : public StandIn, public Tarnwell::sdk::Network {
public:
    NetworkStandIn() : StandIn("Network") { m_Latency = 0.03f; }

    bool IsReachable() const override { return m_Condition != Condition::Offline; }
    std::unique_ptr<Tarnwell::sdk::Ping> StartPing(const std::string& address) override;
};

/// Keeps notifications for this run only, and shows none. Failing, it loses them.
class NotificationCenterStandIn final : public StandIn, public Tarnwell::sdk::NotificationCenter {
public:
    NotificationCenterStandIn() : StandIn("Notifications") {}

    void RegisterChannel(const Channel& channel) override;
    /// A notification counts as delivered once its time has come.
    Status GetStatus(int id) const override;
    void Send(int id, const Notification& notification, const std::string& channelId) override;
    void UpdateScheduled(int id, const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    std::optional<int> GetLastIntentId() const override { return m_OpenedFrom; }

    std::map<int, Notification> m_Notifications;
    std::optional<int> m_OpenedFrom;

private:
    void Store(std::string_view call, int id, const Notification& notification, const std::string& channelId);
};

/// Failing, it is a device that can only buzz.
class HapticsStandIn final : public StandIn, public engine::Haptics {
public:
    HapticsStandIn() : StandIn("Haptics") {}

    bool IsSupported() const override { return m_Condition != Condition::Failing; }
    void Play(engine::HapticType type) override { Record("Play " + engine::EnumName(type)); }
    void Vibrate() override { Record("Vibrate"); }
};

}  // namespace standins
