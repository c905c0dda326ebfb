#pragma once

#include "services/notifications/LocalNotificationsManager.h"

namespace Tarnwell::LocalNotifications::Android {

/// Each trigger is a notification of its own, with the id `ID` * 100 + the trigger's index.
class AndroidLocalNotifications final : public ILocalNotifications {
public:
    static constexpr const char* CHANNEL_ID = "default_channel";

    engine::Routine Initialize() override;
    void ScheduleNotification(const LocalNotificationData& data) override;
    void UnScheduleNotification(int id) override;
    std::optional<int> GetLastNotificationIntentID() const override;
};

}  // namespace Tarnwell::LocalNotifications::Android
