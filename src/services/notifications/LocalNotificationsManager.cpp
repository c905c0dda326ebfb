/*
 * Brings the notification back-end up and schedules the notifications listed in the settings.
 * Instantiate does this at start-up if AutoInitialize is set, and the static Initialize does it on
 * request; both end in Co_Initialize. SetPlatformType must have chosen a back-end before that.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include "services/analytics/TWAnalytics.h"
#include "services/notifications/LocalNotificationsSettings.h"

namespace Tarnwell::LocalNotifications {

namespace TWAnalytics = MobileToolkit::Analytics::TWAnalytics;

void LocalNotificationsManager::Initialize() {
    if (const auto manager = Instance()) manager->StartRoutine(manager->Co_Initialize());
}

void LocalNotificationsManager::ScheduleNotification(int index) {
    const auto manager = Instance();
    if (manager && manager->m_Platform) {
        manager->m_Platform->ScheduleNotification(LocalNotificationsSettings::GetNotification(index));
    } else {
        engine::log::Error("[LocalNotifications] Cannot schedule a notification before the initialization");
    }
}

engine::Routine LocalNotificationsManager::Instantiate(engine::Ref<engine::SceneObject> platformObject) {
    const auto settings = LocalNotificationsSettings::GetSettings();
    if (!settings) {
        engine::log::Error("[LocalNotifications] Missing Settings for LocalNotifications. Disabling feature.");
        // Without settings there is nothing to run, so the platform's object goes too.
        engine::Destroy(platformObject);
    } else if (settings->AutoInitialize) {
        co_await Co_Initialize();
    }
}

engine::Routine LocalNotificationsManager::Co_Initialize() {
    // m_Platform is set before the first wait, so a second call returns here even while the first
    // is still initializing.
    if (m_Platform) co_return;
    m_Platform = (*s_PlatformType)();
    co_await m_Platform->Initialize();

    if (const auto opener = m_Platform->GetLastNotificationIntentID()) {
        // The id is copied because the lambda may run later, after opener is gone.
        TWAnalytics::WhenInitialized([id = *opener] { TWAnalytics::LogSessionFromNotification(id); });
    }
    for (const LocalNotificationData& data : LocalNotificationsSettings::Required().Notifications) {
        if (data.AutoScheduled) m_Platform->ScheduleNotification(data);
    }
}

}  // namespace Tarnwell::LocalNotifications
