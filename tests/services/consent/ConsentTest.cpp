/*
 * Follows consent from the player's taps to the services: what a refusal silences, which networks
 * are told, when waiting callbacks run and whether the panels' texts fit. The usual path is to
 * bring the game up, open the data panel, tap a row and leave with Back. A tap alone stores
 * nothing; the change takes effect on Back. Each test builds its own phone, and one builds two on
 * the same storage to play a second launch.
 */
#include "services/Phone.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TWAnalytics.h"
#include "services/consent/GDPR.h"

namespace services_test {
namespace {

namespace TWAnalytics = MobileToolkit::Analytics::TWAnalytics;
using Ads::AdManager;
using Ads::AdType;

bool AsksConsent() {
    return static_cast<bool>(engine::FindObject("ConsentPanel"));
}

void OpenManageData(Phone& phone) {
    GDPR::ChangeGDPRSettings();
    phone.Run(0.7f);
}

/// Everything that makes the game talk to analytics, through the hub and past it.
void MakeNoise(Phone& phone) {
    TWAnalytics::LogLevelStarted(1);
    // Sent straight to the service, so a refusal that was enforced only in the hub would be
    // caught. The video below must show even then, as refusing analytics does not take ads away.
    engine::Service<sdk::GameAnalytics>().NewDesignEvent("skin:0001");
    EXPECT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
    phone.Run(4);
}

TEST(Consent, NothingLeavesAfterARefusalInThisLaunchOrTheNext) {
    // Keeps the storage alive after the first phone is gone. The inner block destroys that phone
    // before the second is built on the same data, which makes the second a relaunch.
    std::shared_ptr<engine::Storage> data;
    {
        Phone phone;
        data = phone.Device().data;
        phone.StartGame();
        OpenManageData(phone);
        support::Tap(phone, "AnalyticsRow");
        // The row has been switched, but the stored consent holds until Back is tapped.
        EXPECT_TRUE(Profile().AnalyticsConsent());
        ClearAnalytics();
        support::Tap(phone, "Back");
        // The two answers are themselves the last events to get through, so the journals are
        // cleared again before the noise.
        EXPECT_THAT(System<CustomEventsStandIn>().m_Delivered.Lines(),
                    ElementsAre("gdpr_adconsent_True", "gdpr_analyticsconsent_False"));
        EXPECT_EQ(System<AdjustStandIn>().m_Calls.Count("disableThirdPartySharing"), 1);

        ClearAnalytics();
        MakeNoise(phone);
        EXPECT_THAT(DeliveredAnalytics(), IsEmpty());
    }
    Phone phone({.data = data});
    phone.Launch();
    // No consent is accepted in this launch: the earlier refusal counts as an answer, and the
    // panel must not hold the game up.
    ASSERT_TRUE(phone.ReachesGame());
    MakeNoise(phone);
    EXPECT_THAT(DeliveredAnalytics(), IsEmpty());

    OpenManageData(phone);
    support::Tap(phone, "AnalyticsRow");
    support::Tap(phone, "Back");
    MakeNoise(phone);
    // Once consent is back, every listed service has to receive something. Otherwise the empty
    // journals above might only mean that the noise reaches nobody.
    for (const StandIn* service : AnalyticsServices()) EXPECT_GT(service->m_Delivered.Count(), 0);
}

TEST(Consent, AdConsentReachesBothNetworksOnlyWhenSomethingWasTouched) {
    Phone phone;
    phone.StartGame();
    const Answers changes(GDPR::OnConsentChanged);
    OpenManageData(phone);
    // Reading the policy is not a change, so leaving afterwards must not call the listeners.
    support::Tap(phone, "PolicyLink");
    support::Tap(phone, "Back");
    EXPECT_THAT(phone.Device().window->openedUrls, ElementsAre(StartsWith("https://")));
    EXPECT_THAT(changes.all, IsEmpty());

    OpenManageData(phone);
    support::Tap(phone, "AdsRow");
    support::Tap(phone, "Back");
    EXPECT_THAT(changes.all, SizeIs(1));
    EXPECT_EQ(System<MediationStandIn>().m_Calls.Lines().back(), "SetHasUserConsent false");
    EXPECT_EQ(System<AudioAdsStandIn>().m_Calls.Lines().back(), "SetGdprConsent false");
}

TEST(Consent, ForgetMeReachesAttributionOnceConfirmed) {
    Phone phone;
    phone.StartGame();
    OpenManageData(phone);
    // Button 1 declines and button 0 confirms. The check opens each round, so it also runs after
    // the decline, when the count must still be 0.
    for (const int button : {1, 0}) {
        EXPECT_EQ(System<AdjustStandIn>().m_Delivered.Count("gdprForgetMe"), 0);
        support::Tap(phone, "ForgetMe");
        phone.AnswerDialog(button);
    }
    EXPECT_EQ(System<AdjustStandIn>().m_Delivered.Count("gdprForgetMe"), 1);
    EXPECT_EQ(System<CustomEventsStandIn>().m_Delivered.Lines().back(), "gdpr_forgetme");
    // Forgetting the user neither withdraws the consent nor closes the panel.
    EXPECT_TRUE(Profile().AnalyticsConsent());
    EXPECT_TRUE(engine::FindObject("ManageDataPanel"));
}

TEST(Consent, WaitingCallbacksRunOnceInOrderAndLaterOnesAtOnce) {
    // Static, so the callbacks can write to it without capturing anything.
    static engine::Static<std::string> heard;
    const GDPR::ConsentCallback first = [] { *heard += "1"; };
    Phone phone;
    phone.Launch();
    GDPR::AddConsentCallback(first);
    GDPR::AddConsentCallback([] { *heard += "2"; });
    // The same callback added twice runs once, which gives 12 and not 121.
    GDPR::AddConsentCallback(first);
    phone.AcceptConsent();
    EXPECT_EQ(*heard, "12");

    // The waiting list was emptied by the acceptance, so this adds nothing. The next call finds
    // consent given and runs its callback without opening the panel: one more 1.
    GDPR::InvokeConsentCallbacks();
    GDPR::AskConsentIfNeeded(first);
    phone.Step();
    EXPECT_EQ(*heard, "121");
    EXPECT_FALSE(AsksConsent());
}

TEST(Consent, APrototypeHasItsOwnTextAndTheLinkOpensThePolicy) {
    Phone phone;
    phone.Launch();
    // Switched after the launch but before the panel is answered, and the later panel still
    // follows it.
    MobileToolkitManager::Instance()->SetProjectType(ProjectType::VZero);
    phone.AcceptConsent();
    ASSERT_TRUE(phone.ReachesGame());

    OpenManageData(phone);
    EXPECT_THAT(support::ShownTexts(), Contains(HasSubstr("test version")));
    support::Tap(phone, "PolicyLink");
    EXPECT_THAT(phone.Device().window->openedUrls, ElementsAre(EndsWith("/privacy")));
}

TEST(Consent, ThePanelsFitInBothLanguagesAndOthersReadEnglish) {
    // German stands for the languages that read English. Each round needs a new phone because the
    // language is given when it is built.
    for (const auto& [language, header] :
         std::map<std::string, std::string>{{"fr", "Bienvenue dans Ringstride !"}, {"de", "Welcome to Ringstride!"}}) {
        Phone phone({.language = language});
        phone.Launch();
        phone.Run(1);
        EXPECT_THAT(support::ShownTexts(), Contains(header));
        EXPECT_THAT(support::ClippedLabels(), IsEmpty());

        phone.AcceptConsent();
        OpenManageData(phone);
        // Opens the confirmation dialog, so that its labels are measured as well.
        support::Tap(phone, "ForgetMe");
        phone.Run(0.5f);
        EXPECT_THAT(support::ClippedLabels(), IsEmpty());
        EXPECT_FALSE(phone.Logged("Missing text"));
    }
}

}  // namespace
}  // namespace services_test
