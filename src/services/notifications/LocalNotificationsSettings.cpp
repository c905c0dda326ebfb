/*
 * Turns the notification settings into what a back-end can send: final texts, concrete times and
 * channel names. The Describe methods tie names to the fields that hold the configured values. The
 * text getters all go through ShownText, and ToDateTime works out when a trigger fires and whether
 * that moment is still ahead.
 */
#include "services/notifications/LocalNotificationsSettings.h"

#include "core/text/StringExtensions.h"
#include "engine/host/Application.h"
#include "presentation/localization/LocalizationEngine.h"

namespace Tarnwell::LocalNotifications {
namespace {

std::string ShownText(const std::string& field) {
    // An empty field stays empty and never reaches the localisation lookup.
    if (field.empty()) return {};
    const bool isId = LocalNotificationsSettings::Required().UseLocalization;
    // The conversion comes after the lookup, so escapes inside a translated text are handled as
    // well.
    return StringExtensions::UTF8ToUTF32(isId ? Localization::LocalizationEngine::GetText(field) : field);
}

}  // namespace

void DateTrigger::Describe(engine::TypeInfo<DateTrigger>& type) {
    type.Field("TriggerType", &DateTrigger::TriggerType);
    type.Field("Days", &DateTrigger::Days);
    type.Field("Hours", &DateTrigger::Hours);
    type.Field("Minutes", &DateTrigger::Minutes);
    type.Field("Seconds", &DateTrigger::Seconds);
}

DateTrigger::Moment DateTrigger::ToDateTime() const {
    using namespace std::chrono;
    const engine::LocalTime now = engine::Calendar::LocalNow();
    // Adds all four fields in seconds: 1 day, 2 hours and 30 minutes give 95400.
    const seconds span = days(Days) + hours(Hours) + minutes(Minutes) + seconds(Seconds);
    switch (TriggerType) {
        case TriggerDateType::TimeSpan:
            // Always sendable; the default trigger, with every field zero, gives the present
            // moment.
            return {now + span, true};
        case TriggerDateType::SpecificTime: {
            // Counts from midnight today. At 15:00, Hours = 9 gives 9:00 this morning, which has
            // passed, so canSend is false; with Days = 1 as well it gives 9:00 tomorrow and true.
            // A time equal to now counts as passed.
            const engine::LocalTime time = floor<days>(now) + span;
            return {time, time > now};
        }
    }
    // Reached only if TriggerType holds a value outside the enum, as both cases return.
    throw std::out_of_range("[LocalNotifications] Unknown trigger type");
}

void LocalNotificationData::Describe(engine::TypeInfo<LocalNotificationData>& type) {
    type.Field("ID", &LocalNotificationData::ID);
    type.Field("AutoScheduled", &LocalNotificationData::AutoScheduled);
    type.Field("Title", &LocalNotificationData::Title);
    type.Field("iOSSubtitle", &LocalNotificationData::iOSSubtitle);
    type.Field("Body", &LocalNotificationData::Body);
    type.Field("AndroidSmallIcon", &LocalNotificationData::AndroidSmallIcon);
    type.Field("AndroidLargeIcon", &LocalNotificationData::AndroidLargeIcon);
    type.Field("DateTriggers", &LocalNotificationData::DateTriggers);
    type.Field("AndroidHeaderColor", &LocalNotificationData::AndroidHeaderColor);
}

std::string LocalNotificationData::GetTitle() const {
    return ShownText(Title);
}

std::string LocalNotificationData::GetiOSSubtitle() const {
    return ShownText(iOSSubtitle);
}

std::string LocalNotificationData::GetBody() const {
    return ShownText(Body);
}

void LocalNotificationsSettings::Describe(engine::TypeInfo<LocalNotificationsSettings>& type) {
    type.Field("AutoInitialize", &LocalNotificationsSettings::AutoInitialize);
    type.Field("Notifications", &LocalNotificationsSettings::Notifications);
    type.Field("UseLocalization", &LocalNotificationsSettings::UseLocalization);
    type.Field("AndroidChannelName", &LocalNotificationsSettings::AndroidChannelName);
    type.Field("AndroidChannelDescription", &LocalNotificationsSettings::AndroidChannelDescription);
}

std::string LocalNotificationsSettings::GetAndroidChannelName() {
    const std::string& name = Required().AndroidChannelName;
    // Android shows channel names to the user in its system settings, so an empty field is
    // replaced by the product's name.
    return name.empty() ? engine::App().ProductName() : name;
}

std::string LocalNotificationsSettings::GetAndroidChannelDescription() {
    const std::string& description = Required().AndroidChannelDescription;
    // Composed only for an empty field; a configured description is used as it stands.
    return description.empty() ? "Notifications for " + engine::App().ProductName() : description;
}

}  // namespace Tarnwell::LocalNotifications
