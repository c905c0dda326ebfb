/*
 * Carries dialogs, sharing, notifications and vibration from C++ calls to Java objects. The
 * Initialize that takes the core instance must run first, because it fetches the Java objects that
 * later calls go through. Dialogs work in two halves: a ShowDialog overload sends the texts to
 * Java and stores the callbacks through AwaitAnswer, and DialogCallback later receives the pressed
 * button's index as text and picks the callback to run. Notifications also need a channel, so
 * scheduling and cancelling stop at CheckInitialized until the three-text Initialize has run.
 * Vibrations bypass the helper and use Android's vibrator service.
 */
#include "services/native/AndroidFeatures.h"

#include "core/text/TimeExtensions.h"
#include "engine/host/Application.h"
#include "engine/render/Texture.h"
#include "engine/storage/Storage.h"
#include "engine/text/Numbers.h"
#include "services/toolkit/BuildSettings.h"

namespace Tarnwell::MobileToolkit::Native::Android {
namespace {

using sdk::JavaHandle;

constexpr std::int64_t SHORT_VIBRATION_MS = 33;

}  // namespace

void ANFeature::Initialize(sdk::JavaObject& coreInstance) {
    // A feature without a name keeps an unset m_Object, so it must not call through it. For the
    // others, std::get throws if the helper's method returns anything but an object.
    if (const auto name = m_FeatureName()) m_Object = std::get<JavaHandle>(coreInstance.Call(*name));
}

void Dialogs::ShowDialog(Text title, Text message, Text button0Text, Callback callback0) {
    m_Object->Call("DisplayOneButtonDialog", {title, message, button0Text});
    AwaitAnswer({}, std::move(callback0));
}

void Dialogs::ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                         Callback callback1) {
    // The index overload shows the dialog and stores an empty index callback. The second
    // AwaitAnswer then puts the per-button callbacks in place, so DialogCallback finds no index
    // callback and goes on to the buttons.
    ShowDialog(title, message, button0Text, button1Text, IndexCallback());
    AwaitAnswer({}, std::move(callback0), std::move(callback1));
}

void Dialogs::ShowDialog(Text title, Text message, Text button0Text, Text button1Text, IndexCallback callback) {
    m_Object->Call("DisplayTwoButtonDialog", {title, message, button0Text, button1Text});
    AwaitAnswer(std::move(callback));
}

void Dialogs::ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                         Callback callback1, Text button2Text, Callback callback2) {
    ShowDialog(title, message, button0Text, button1Text, button2Text, IndexCallback());
    AwaitAnswer({}, std::move(callback0), std::move(callback1), std::move(callback2));
}

void Dialogs::ShowDialog(Text title, Text message, Text button0Text, Text button1Text, Text button2Text,
                         IndexCallback callback) {
    m_Object->Call("DisplayThreeButtonDialog", {title, message, button0Text, button1Text, button2Text});
    AwaitAnswer(std::move(callback));
}

void Dialogs::ShowLoaderDialog(Text title, Text message) {
    m_Object->Call("DisplayLoaderDialog", {title, message});
}

void Dialogs::HideLoaderDialog() {
    m_Object->Call("HideLoaderDialog");
}

void Dialogs::ShowRateDialog() {
    if (!BuildSystem::IsPlaytest()) m_Object->Call("DisplayRateDialog");
}

void Dialogs::AwaitAnswer(IndexCallback byIndex, Callback button0, Callback button1, Callback button2) {
    // All four slots are overwritten because DialogCallback tries the index callback first: one
    // left by an earlier dialog would swallow the answer to a later dialog that has a callback per
    // button.
    m_DialogResultCallback = std::move(byIndex);
    m_DialogResultCallback0 = std::move(button0);
    m_DialogResultCallback1 = std::move(button1);
    m_DialogResultCallback2 = std::move(button2);
}

void Dialogs::DialogCallback(const std::string& text) {
    const auto index = engine::TryParseNumber<int>(text);
    // Text that is not a number is dropped, and the stored callbacks stay in place.
    if (!index) return;
    // Copies, for a callback may open the next dialog.
    if (const IndexCallback byIndex = m_DialogResultCallback) return byIndex(*index);
    const Callback buttons[] = {m_DialogResultCallback0, m_DialogResultCallback1, m_DialogResultCallback2};
    // The text "1" runs the second button's callback. An index outside 0 to 2, or a button whose
    // callback is empty, does nothing; an index callback, by contrast, gets the number unchecked.
    if (*index >= 0 && *index < std::ssize(buttons) && buttons[*index]) buttons[*index]();
}

std::string SocialSharing::ShareImageName() const {
    return std::get<std::string>(m_Object->Call("GetShareImageName"));
}

std::string SocialSharing::GetShareImageLocation() {
    return engine::App().DataFolder().Location() + "/" + ShareImageName();
}

void SocialSharing::ShareText(const std::string& subject, const std::string& text) {
    m_Object->Call("ShareText", {subject, text, std::string()});
}

void SocialSharing::ShareImageWithCaption(const std::string& subject, const std::string& text,
                                          const engine::Texture2D& image) {
    // The file must exist before the call below, since the helper gets only its path. The helper
    // also chooses the name, and is asked for it here and again in GetShareImageLocation, so both
    // answers have to agree.
    engine::App().DataFolder().Write(ShareImageName(), image.Pixels().EncodeJpeg());
    m_Object->Call("ShareText", {subject, text, GetShareImageLocation()});
}

void LocalNotifications::Initialize(Text channelID, Text channelName, Text channelDescription) {
    // One channel per instance: a second call returns here, even with other texts.
    if (m_Initialized) return;
    m_Object->Call("CreateNotificationChannel", {channelID, channelName, channelDescription});
    m_Initialized = true;
}

void LocalNotifications::ScheduleNotification(int notificationID, Text title, Text content, Text icon, int seconds) {
    if (!CheckInitialized()) return;
    m_Object->Call("CreateNotification", {notificationID, title, content, icon, std::string("app_icon"), seconds});
}

void LocalNotifications::ScheduleNotification(int notificationID, Text title, Text content, Text icon,
                                              engine::LocalTime date) {
    // Only the delay in seconds reaches Java, so the date becomes a span counted from now. The
    // overload called here does the channel check.
    ScheduleNotification(notificationID, title, content, icon, engine::ToInt(TimeExtensions::SecondsUntil(date)));
}

void LocalNotifications::CancelNotification(int notificationID) {
    if (CheckInitialized()) m_Object->Call("CancelNotification", {notificationID});
}

// Does not call the base version, so m_Object stays unset and the feature name goes unused. Two
// handles to the vibrator service are kept: one from the activity, which Vibrate uses, and one
// from the application context, which HasVibration uses.
void Vibrations::Initialize(sdk::JavaObject&) {
    sdk::JavaBridge& java = engine::Service<sdk::JavaBridge>();
    const auto activity = std::get<JavaHandle>(java.OpenPlayerClass()->GetField("currentActivity"));
    m_Vibrator = std::get<JavaHandle>(activity->Call("getSystemService", {std::string("vibrator")}));

    m_ContextObject = std::get<JavaHandle>(activity->Call("getApplicationContext"));
    m_ContextClass = java.OpenClass("android.content.Context");
    const sdk::JavaValue service = m_ContextClass->GetField("VIBRATOR_SERVICE");
    m_VibratorService = std::get<JavaHandle>(m_ContextObject->Call("getSystemService", {service}));
}

bool Vibrations::HasVibration() {
    return std::get<bool>(m_VibratorService->Call("hasVibrator"));
}

void Vibrations::VibrateShort() {
    if (HasVibration()) Vibrate(SHORT_VIBRATION_MS);
}

// Java's vibrate takes a long, hence the 64-bit parameter.
void Vibrations::Vibrate(std::int64_t milliseconds) {
    m_Vibrator->Call("vibrate", {milliseconds});
}

}  // namespace Tarnwell::MobileToolkit::Native::Android
