#pragma once

#include <string>
#include <vector>

#include "engine/time/Calendar.h"
#include "services/toolkit/MTSettingsFile.h"

namespace Tarnwell::LocalNotifications {

enum class TriggerDateType {
    TimeSpan,      ///< Counted from now.
    SpecificTime,  ///< Counted from the start of today.
};
ENGINE_ENUM(TriggerDateType, TimeSpan, SpecificTime)

struct DateTrigger {
    struct Moment {
        engine::LocalTime time;
        bool canSend;  ///< False for a time of today that has passed.
    };

    static void Describe(engine::TypeInfo<DateTrigger>& type);

    Moment ToDateTime() const;

    TriggerDateType TriggerType = TriggerDateType::TimeSpan;
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};

/// One message, sent once for each of its triggers. Its texts may be localisation ids, and may hold "U+1F600" escapes.
struct LocalNotificationData {
    static void Describe(engine::TypeInfo<LocalNotificationData>& type);

    std::string GetTitle() const;
    std::string GetiOSSubtitle() const;
    std::string GetBody() const;

    int ID = 0;
    bool AutoScheduled = true;  ///< Scheduled anew at every launch.
    std::string Title;
    std::string iOSSubtitle;
    std::string Body;
    std::string AndroidSmallIcon = "none";
    std::string AndroidLargeIcon = "none";
    std::vector<DateTrigger> DateTriggers{DateTrigger{}};
    engine::Color AndroidHeaderColor = engine::BLACK;
};

class LocalNotificationsSettings final : public MobileToolkit::Common::MTSettingsFile<LocalNotificationsSettings> {
public:
    static constexpr std::string_view RESOURCES_PATH = "MTLocalNotificationSettings";
    static constexpr std::string_view ASSETS_PATH = "Assets/TarnwellConfig/Resources/MTLocalNotificationSettings.asset";

    static void Describe(engine::TypeInfo<LocalNotificationsSettings>& type);

    /// By its place in the list, not by its `ID`.
    static const LocalNotificationData& GetNotification(int index) { return Required().Notifications.at(index); }
    /// Both fall back on the product's name.
    static std::string GetAndroidChannelName();
    static std::string GetAndroidChannelDescription();

    bool AutoInitialize = true;
    std::vector<LocalNotificationData> Notifications;
    bool UseLocalization = false;  ///< Needs the localisation engine in the loading scene.
    std::string AndroidChannelName;
    std::string AndroidChannelDescription;
};

}  // namespace Tarnwell::LocalNotifications
