/*
 * Checks what the game hands to the platform: dialogs, sharing, vibration and notifications. A
 * dialog goes out as a line in the Java journal, and its answer comes back as a message whose text
 * is the index of the button. The tests on the fixture begin with a running game; the notification
 * tests build their own phone, because settings and earlier notifications must be in place before
 * the start.
 */
#include "engine/render/Texture.h"
#include "services/Phone.h"
#include "services/native/StandaloneNative.h"
#include "services/native/VQJNative.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/notifications/LocalNotificationsSettings.h"
#include "services/toolkit/BuildSettings.h"

namespace services_test {
namespace {

using namespace LocalNotifications;
using namespace std::chrono_literals;
using Native::VQJNative;

class NativeTest : public Test {
protected:
    void SetUp() override { phone.StartGame(); }

    // The number tells which callback ran, so a single list shows both the order and the source of
    // the answers.
    std::function<void()> Note(int value) {
        return [this, value] { answers.push_back(value); };
    }
    // Goes past the drawn dialog straight to the receiving object, which allows answers that no
    // button could give.
    static void Reply(std::string_view text) { engine::FindObject("Native")->SendMessage("DialogCallback", text); }

    Phone phone;
    Journal& java = System<JavaBridgeStandIn>().m_Calls;
    std::vector<int> answers;
};

TEST_F(NativeTest, ADrawnDialogAnswersWithThePressedButton) {
    VQJNative::Dialogs().ShowDialog("Title", "Text", "A", "B", "C", [this](int index) { answers.push_back(index); });
    EXPECT_EQ(java.Lines().back(), "DisplayThreeButtonDialog|Title|Text|A|B|C");
    phone.AnswerDialog(2);
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_FALSE(engine::FindObject("NativeDialog"));

    VQJNative::Dialogs().ShowLoaderDialog("Wait", "Text");
    phone.Run(0.3f);
    // A loader cannot be dismissed by the player; only the code that opened it takes it away.
    EXPECT_THAT(support::PressableButtons(), IsEmpty());
    VQJNative::Dialogs().HideLoaderDialog();
    EXPECT_FALSE(engine::FindObject("NativeDialog"));
}

TEST_F(NativeTest, EachDialogReplacesAllEarlierCallbacks) {
    VQJNative::Dialogs().ShowDialog("", "", "A", Note(0), "B", Note(1));
    // The repeated 1 is answered twice, so a callback is not used up by its first reply. The index
    // 2, the negative one and the word match no button and are ignored.
    for (const char* text : {"1", "1", "2", "-1", "one"}) Reply(text);
    VQJNative::Dialogs().ShowDialog("", "", "A", Note(10));
    // This dialog has one button, so the 1 would be heard only if the second callback of the
    // dialog before had survived.
    for (const char* text : {"1", "0"}) Reply(text);
    // Having no callback also replaces the earlier one: the 0 must not add another 10.
    VQJNative::Dialogs().ShowDialog("", "", "A", "B", nullptr);
    Reply("0");
    EXPECT_THAT(answers, ElementsAre(1, 1, 10));
}

TEST_F(NativeTest, TheRatePromptAnswersNobodyAndSkipsPlaytests) {
    // Leaves a callback behind on purpose. If the rate prompt did not clear it, its answer would
    // add a second 0.
    VQJNative::Dialogs().ShowDialog("", "", "A", Note(0));
    phone.AnswerDialog(0);
    VQJNative::Dialogs().ShowRateDialog();
    phone.AnswerDialog(0);
    EXPECT_THAT(answers, ElementsAre(0));

    BuildSystem::BuildSettings::Required().IsPlaytestBuild = true;
    VQJNative::Dialogs().ShowRateDialog();
    EXPECT_FALSE(engine::FindObject("RateDialog"));
}

TEST_F(NativeTest, SharingNotificationsAndVibrationKeepToTheJavaContract) {
    java.Clear();
    auto& notifications = VQJNative::LocalNotifications();
    // Before Initialize this is an error and sends nothing to Java. The second Initialize leaves
    // no line either, so the first channel stays.
    notifications.CancelNotification(1);
    EXPECT_THAT(phone.TakeErrors(), ElementsAre(HasSubstr("Not initialized")));
    notifications.Initialize("id", "name", "about");
    notifications.Initialize("again", "", "");
    // The delay is sent in whole seconds and cut towards zero: 1.9 seconds in the past becomes -1,
    // not -2.
    notifications.ScheduleNotification(4, "Hi", "Text", "icon", engine::Calendar::LocalNow() - 1900ms);
    VQJNative::Vibrations().VibrateShort();
    VQJNative::SocialSharing().ShareText("Look", "Text");
    EXPECT_THAT(java.Lines(),
                ElementsAre("CreateNotificationChannel|id|name|about", "CreateNotification|4|Hi|Text|icon|app_icon|-1",
                            "hasVibrator", "vibrate|33", "ShareText|Look|Text|"));

    // The picture is written to the storage and only its path goes to Java. FF D8 are the bytes
    // with which a JPEG begins.
    VQJNative::SocialSharing().ShareImageWithCaption("Look", "Text", engine::Texture2D(engine::Vec2i(8, 8)));
    EXPECT_EQ(java.Lines().back(), "ShareText|Look|Text|" + phone.Device().data->Location() + "/share.jpg");
    EXPECT_THAT(phone.Device().data->Read("share.jpg"), Optional(StartsWith("\xFF\xD8")));
}

TEST_F(NativeTest, OnTheDesktopSubstitutesTheFirstButtonCountsAsPressed) {
    // Replaces the active platform while the game runs. The substitute draws nothing and calls the
    // first callback within ShowDialog, so no step is needed before the check.
    VQJNative::SetActivePlatform(engine::CreateObject("Desktop").AddComponent<Native::Standalone::StandaloneNative>());
    VQJNative::Dialogs().ShowDialog("", "", "A", Note(0), "B", Note(1));
    EXPECT_THAT(answers, ElementsAre(0));
    EXPECT_FALSE(engine::FindObject("NativeDialog"));
}

TEST(LocalNotifications, EachTriggerIsSentMovedOrCancelledByItsState) {
    Phone phone;
    auto& center = System<NotificationCenterStandIn>();
    const engine::LocalTime noon = engine::Calendar::LocalNow();
    LocalNotificationData data;
    data.ID = 7;
    // The code point written as text must arrive as the character itself.
    data.Title = "HiU+1F600";
    // Each trigger gets its own number, the ID times 100 plus its position: 7 gives 700 to 704.
    data.DateTriggers = {{.Days = 1},
                         {.Days = 2},
                         {.Days = 3},
                         {.TriggerType = TriggerDateType::SpecificTime, .Hours = 9},
                         {.TriggerType = TriggerDateType::SpecificTime, .Hours = 18}};
    LocalNotificationsSettings::Required().Notifications = {data};
    LocalNotificationsSettings::Required().UseLocalization = false;
    // 701 is still due and is moved in place. 702 has already fired, so it is cancelled and sent
    // anew. 703 is pending, but its hour, 9, is past at noon, so it is cancelled and not sent
    // again. 700 and 704 do not exist yet and are simply sent, the latter for 18, six hours after
    // noon.
    center.m_Notifications[701].fireTime = noon + 1h;
    center.m_Notifications[702].fireTime = noon - 1h;
    center.m_Notifications[703].fireTime = noon + 1h;
    phone.StartGame();

    EXPECT_THAT(center.m_Calls.Lines(),
                ElementsAre("RegisterChannel default_channel|Ringstride|Notifications for Ringstride",
                            "Send 700 default_channel", "UpdateScheduled 701 default_channel", "Cancel 702",
                            "Send 702 default_channel", "Cancel 703", "Send 704 default_channel"));
    EXPECT_EQ(center.m_Notifications.at(704).fireTime, noon + 6h);
    EXPECT_EQ(center.m_Notifications.at(700).title, "Hi😀");
    EXPECT_FALSE(center.m_Notifications.at(700).smallIcon);
    // The index counts the entries in the settings, and there is only entry 0.
    EXPECT_THROW(LocalNotificationsManager::ScheduleNotification(1), std::out_of_range);
}

TEST(LocalNotifications, TheShippedReminderIsLocalisedAndALaunchFromItIsReported) {
    Phone phone({.language = "fr"});
    auto& center = System<NotificationCenterStandIn>();
    // By the same numbering this is the second trigger of notification 1. It has to be set before
    // the start, when the launch is reported as the second event.
    center.m_OpenedFrom = 101;
    phone.StartGame();
    EXPECT_EQ(center.m_Notifications.at(100).title, "Les anneaux vous attendent !");
    EXPECT_EQ(System<CustomEventsStandIn>().m_Delivered.Lines().at(1), "session_notification index=101");
}

TEST(LocalNotifications, NothingIsScheduledBeforeAManualInitialization) {
    Phone phone;
    LocalNotificationsSettings::Required().AutoInitialize = false;
    phone.StartGame();
    // Refused with an error and not remembered. Initialize then schedules everything in the
    // settings by itself, which gives the two shipped reminders.
    LocalNotificationsManager::ScheduleNotification(0);
    EXPECT_THAT(phone.TakeErrors(), SizeIs(1));
    EXPECT_THAT(System<NotificationCenterStandIn>().m_Notifications, IsEmpty());
    LocalNotificationsManager::Initialize();
    EXPECT_THAT(System<NotificationCenterStandIn>().m_Notifications, SizeIs(2));
}

}  // namespace
}  // namespace services_test
