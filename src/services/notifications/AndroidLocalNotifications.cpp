/*
 * Schedules notifications through Android's notification center, one for each date trigger.
 * Initialize registers the channel that every later send or update names, so it has to come first.
 * The settings supply the texts, icons and times, while the status of each id decides whether to
 * update, replace or just send.
 */
#include "services/notifications/AndroidLocalNotifications.h"

#include "engine/host/System.h"
#include "services/notifications/LocalNotificationsSettings.h"
#include "services/sdk/NotificationCenter.h"

namespace Tarnwell::LocalNotifications::Android {
namespace {

using sdk::NotificationCenter;

// ID 3 owns the ids 300 to 399; a 101st trigger would get 400, the first id of ID 4.
constexpr int IDS_PER_NOTIFICATION = 100;

NotificationCenter& Center() {
    return engine::Service<NotificationCenter>();
}

std::optional<std::string> Icon(const std::string& name) {
    // No value means that no icon is named.
    return name == "none" ? std::nullopt : std::optional(name);
}

}  // namespace

engine::Routine AndroidLocalNotifications::Initialize() {
    Center().RegisterChannel({CHANNEL_ID, LocalNotificationsSettings::GetAndroidChannelName(),
                              LocalNotificationsSettings::GetAndroidChannelDescription(),
                              NotificationCenter::Importance::Default});
    co_return;
}

void AndroidLocalNotifications::ScheduleNotification(const LocalNotificationData& data) {
    using enum NotificationCenter::Status;
    int id = data.ID * IDS_PER_NOTIFICATION;
    for (const DateTrigger& trigger : data.DateTriggers) {
        const auto [fireTime, canSend] = trigger.ToDateTime();
        const NotificationCenter::Notification notification{
            data.GetTitle(), data.GetBody(),         Icon(data.AndroidSmallIcon), Icon(data.AndroidLargeIcon),
            fireTime,        data.AndroidHeaderColor};

        const auto status = Center().GetStatus(id);
        // A pending notification that still has a future is changed in place. Otherwise any
        // pending or delivered one is cancelled first, so it neither fires at an outdated time nor
        // lingers beside its replacement.
        if (status == Scheduled && canSend) {
            Center().UpdateScheduled(id, notification, CHANNEL_ID);
        } else {
            if (status == Scheduled || status == Delivered) Center().Cancel(id);
            if (canSend) Center().Send(id, notification, CHANNEL_ID);
        }
        // Advances even when nothing was sent, so each trigger keeps its own id from launch to
        // launch.
        ++id;
    }
}

void AndroidLocalNotifications::UnScheduleNotification(int id) {
    Center().Cancel(id);
}

std::optional<int> AndroidLocalNotifications::GetLastNotificationIntentID() const {
    return Center().GetLastIntentId();
}

}  // namespace Tarnwell::LocalNotifications::Android
