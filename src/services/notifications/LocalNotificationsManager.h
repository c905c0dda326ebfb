#pragma once

#include <memory>
#include <optional>

#include "core/base/Singletons.h"
#include "services/toolkit/IInstantiablePlatform.h"

namespace Tarnwell::LocalNotifications {

struct LocalNotificationData;

/// The notification service of one kind of device.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual engine::Routine Initialize() = 0;
    virtual void ScheduleNotification(const LocalNotificationData& data) = 0;
    /// Takes the device's id, not a notification's `ID`.
    virtual void UnScheduleNotification(int id) = 0;
    /// The device's id of the notification that opened the application, if one did.
    virtual std::optional<int> GetLastNotificationIntentID() const = 0;
};

/// Schedules the notifications of the settings at every launch, and reports a launch that came from one.
class LocalNotificationsManager final : public Core::Singletons::SceneSingleton<LocalNotificationsManager>,
                                        public MobileToolkit::Common::IInstantiablePlatform {
public:
    /// Chooses the back-end. Call it from `Registry::OnStart`.
    template <std::derived_from<ILocalNotifications> T>
    static void SetPlatformType() {
        *s_PlatformType = []() -> std::unique_ptr<ILocalNotifications> { return std::make_unique<T>(); };
    }

    /// For settings that have `AutoInitialize` off.
    static void Initialize();
    /// By its place in the settings' list.
    static void ScheduleNotification(int index);

    engine::Routine Instantiate(engine::Ref<engine::SceneObject> platformObject) override;
    std::string GetName() const override { return "LocalNotifications"; }

private:
    engine::Routine Co_Initialize();

    static inline engine::Static<std::function<std::unique_ptr<ILocalNotifications>()>> s_PlatformType;

    std::unique_ptr<ILocalNotifications> m_Platform;
};

}  // namespace Tarnwell::LocalNotifications
