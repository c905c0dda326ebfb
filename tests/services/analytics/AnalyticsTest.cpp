/*
 * Checks what reaches the analytics and attribution services when events are logged, ads are
 * watched and remote values arrive. One logging call comes out in a different form at each
 * service, so a test compares several journals for the same call. Some tests clear the journals
 * after the start, because start-up delivers events of its own. Remote values are prepared before
 * the launch, since the moment they arrive decides whether they count.
 */
#include "services/Phone.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/RemoteSettings.h"
#include "services/analytics/TWAnalytics.h"
#include "services/consent/GDPR.h"

namespace services_test {
namespace {

using namespace MobileToolkit::Analytics;
using Ads::AdManager;
using Ads::AdType;

class AnalyticsTest : public Test {
protected:
    // Nobody taps a button here: the ad has to finish and close by itself within 4.5 seconds, so
    // that its closing events are in the journals too.
    void Watch(AdType type) {
        EXPECT_TRUE(AdManager::ShowAd(type));
        phone.Run(4.5f);
    }

    Phone phone;
    AnalyticsSettings& settings = AnalyticsSettings::Required();
    RemoteConfig& remote = *engine::LoadAsset<RemoteConfig>(RemoteConfig::PATH);
    Journal& plain = System<CustomEventsStandIn>().m_Delivered;
    GameAnalyticsStandIn& gameAnalytics = System<GameAnalyticsStandIn>();
    FacebookStandIn& facebook = System<FacebookStandIn>();
};

TEST_F(AnalyticsTest, EachServiceGetsEventsInItsOwnForm) {
    // Logged before the game is started, this event is lost rather than queued, as the count of 0
    // shows.
    TWAnalytics::LogLevelStarted(9);
    phone.StartGame();
    EXPECT_EQ(plain.Count("level_start"), 0);
    ClearAnalytics();

    // GameAnalytics pads the level to four digits: 0 becomes level_0000, 41 becomes level_0041,
    // and 12345 keeps its five. The progression is split at its colons with room for two parts, so
    // A:B:C turns into A/B/level_12345 with a warning, while the plain journal keeps it whole.
    TWAnalytics::LogLevelStarted(0);
    TWAnalytics::LogLevelSuccess(41, 57, "P");
    TWAnalytics::LogLevelFailed(12345, {}, "A:B:C");
    // The underscore in the name becomes a colon in the design event, and Firebase receives the
    // bool as 1.
    TWAnalytics::LogEvent("own_event", {{"flag", true}, {"share", 0.5f}}, 2);

    EXPECT_THAT(plain.Lines(),
                ElementsAre("level_start index=0", "level_success index=41 score=57 progression=P",
                            "level_fail index=12345 progression=A:B:C", "own_event flag=true share=0.5"));
    EXPECT_THAT(gameAnalytics.m_Delivered.Lines(),
                ElementsAre("Progression Start level_0000", "Progression Complete P/level_0041 57",
                            "Progression Fail A/B/level_12345", "Design own:event"));
    EXPECT_TRUE(phone.Logged("more than 2 dimensions"));
    EXPECT_EQ(facebook.m_Delivered.Lines().back(), "own_event +2 flag=true share=0.5");
    EXPECT_EQ(System<FirebaseStandIn>().m_Delivered.Lines().back(), "own_event flag=1 share=0.5");
}

TEST_F(AnalyticsTest, TheFirstThreeInterstitialsAreTheCriticalPath) {
    phone.StartGame();
    ClearAnalytics();
    Watch(AdType::Interstitial);
    EXPECT_THAT(plain.Lines(), ElementsAre("ad_interstitial_show placement=default count=1 network=Placeholder",
                                           "ad_critical_inter_show index=1", "ad_critical_inter_closed index=1"));
    EXPECT_THAT(gameAnalytics.m_Delivered.Lines(),
                IsSupersetOf({"Ad Show Interstitial Placeholder default", "Progression Complete critical_inter/1"}));

    // With the one watched above this makes four shows. Only the first three belong to the
    // critical path and each has a show and a closed event, so the shared beginning of their names
    // is counted 3 x 2 = 6 times.
    for (int i = 0; i < 3; ++i) Watch(AdType::Interstitial);
    EXPECT_EQ(plain.Count("ad_interstitial_show"), 4);
    EXPECT_EQ(plain.Count("ad_critical_inter"), 6);
}

TEST_F(AnalyticsTest, RevenueAndShowsReachAttributionAndFirebase) {
    // Without a token the interstitial only leaves a log line. Two ads are watched, yet a single
    // TrackEvent arrives, the rewarded one.
    settings.Adjust_InterShowEvent.clear();
    phone.StartGame();
    Watch(AdType::Interstitial);
    Watch(AdType::RewardedVideo);

    const Journal& adjust = System<AdjustStandIn>().m_Delivered;
    EXPECT_TRUE(phone.Logged("[Adjust] There is no InterShowEvent defined"));
    EXPECT_EQ(adjust.Count("TrackEvent"), 1);
    EXPECT_THAT(adjust.Lines(),
                IsSupersetOf({"Start Production dummy-app-token", "TrackEvent dummy-rewarded-token",
                              "TrackAdRevenue applovin_max_sdk 0.0012 USD Placeholder banner dummy-banner-unit"}));
    EXPECT_EQ(
        System<FirebaseStandIn>().m_Delivered.Count(
            "ad_impression ad_platform=AppLovin ad_source=Placeholder ad_format=rewarded value=0.018 currency=USD"),
        1);
}

TEST_F(AnalyticsTest, AnotherForcedAttributionLeavesNoAdapter) {
    settings.ForcedAttribution_International = AnalyticsSettings::ForcedAttributionPlatform::Tenjin;
    phone.StartGame();
    // Forgetting the user would be passed on to attribution, so calling it makes the empty journal
    // a stronger proof that no adapter exists.
    GDPR::ForgetUser();
    EXPECT_THAT(System<AdjustStandIn>().m_Calls.Lines(), IsEmpty());
}

TEST_F(AnalyticsTest, FacebookGetsEarlyEventsInOrderOnceItIsUp) {
    // Holds Facebook back beyond start-up. Nothing is cleared in this test, so the comparison at
    // the end also covers the events of the start itself: none may be lost, doubled or out of
    // order.
    facebook.m_Latency = 5;
    phone.StartGame();
    TWAnalytics::LogEvent("early", {}, 3);
    EXPECT_THAT(facebook.m_Delivered.Lines(), IsEmpty());
    phone.Run(2);
    EXPECT_EQ(facebook.m_Delivered.Lines(), plain.Lines());
}

TEST_F(AnalyticsTest, ARefusalAlsoDropsWhatFacebookHadNotYetTaken) {
    facebook.m_Latency = 5;
    phone.StartGame();
    // The first flag is for ads, the second for analytics. The refusal comes while events still
    // wait for Facebook; they must be dropped, not sent once the service is up.
    Profile().SetConsent(true, false);
    GDPR::InvokeChangeSettingsCallbacks();
    phone.Run(2);
    EXPECT_THAT(facebook.m_Delivered.Lines(), IsEmpty());
    EXPECT_THAT(facebook.m_Calls.Lines(), Contains("SetAutoLogAppEventsEnabled false"));
}

TEST(Analytics, ADevelopmentBuildThatSendsNothingPassesNoConsentToTheServices) {
    // The fixture's phone is built without the development flag, so this test makes its own.
    Phone phone({.isDevelopmentBuild = true});
    AnalyticsSettings::Required().SendAnalyticsInDebug = false;
    phone.StartGame(true, false);
    EXPECT_TRUE(TWAnalytics::IsInitialized());
    Profile().SetConsent(true, true);
    GDPR::InvokeChangeSettingsCallbacks();

    // Neither the start without analytics consent nor the later grant may reach the services,
    // although analytics counts as initialised.
    EXPECT_EQ(System<GameAnalyticsStandIn>().m_Calls.Count("SetEnabledEventSubmission"), 0);
    EXPECT_EQ(System<FirebaseStandIn>().m_Calls.Count("SetAnalyticsCollectionEnabled"), 0);
}

TEST_F(AnalyticsTest, OnlyTheFirstRemoteConfigurationCounts) {
    // Capitals are accepted for FALSE, but "0" does not switch quizzux off.
    remote.values = {{"pet", "FALSE"}, {"quizzux", "0"}, {"interpos", "7"}, {"undeclared", "1"}};
    remote.abTest = "big_rings";
    remote.abVariant = "b";
    Profile().SetConsent(true, true);
    phone.Launch();
    phone.Run(1);
    // Serves a second configuration with another number. The value stays 7, and the test group is
    // reported once although it was served twice.
    remote.values["interpos"] = "8";
    gameAnalytics.ServeRemoteConfig();

    EXPECT_FALSE(RemoteSettings::GetBool("pet"));
    EXPECT_TRUE(RemoteSettings::GetBool("quizzux"));
    EXPECT_EQ(RemoteSettings::GetInt("interpos"), 7);
    // The service sent nothing for pool, so the declared value is used and a log line tells of it.
    EXPECT_TRUE(RemoteSettings::GetBool("pool"));
    EXPECT_TRUE(phone.Logged("[RemoteSettings] Variable with key pool"));
    EXPECT_EQ(gameAnalytics.m_Delivered.Count("Design ABTest:big:rings:b"), 1);

    // Initialising again discards the served values, and pet returns to its declared true.
    RemoteSettings::Initialize();
    EXPECT_TRUE(RemoteSettings::GetBool("pet"));
}

TEST_F(AnalyticsTest, RemoteValuesThatComeAfterTheGameSceneAreRefused) {
    remote.values["pet"] = "false";
    // The values arrive after the game scene is reached. They are refused with a log line, and pet
    // keeps its declared value.
    gameAnalytics.m_Latency = 5;
    phone.StartGame();
    phone.Run(2);
    EXPECT_TRUE(RemoteSettings::GetBool("pet"));
    EXPECT_TRUE(phone.Logged("Trying to update config after timeout"));
}

/// Holds start-up between the adapters and the store.
struct SlowAdapter : Common::IInstantiablePlatform {
    engine::Routine Instantiate(engine::Ref<engine::SceneObject>) override { co_await engine::Seconds(1); }
    std::string GetName() const override { return "Slow"; }
};

TEST_F(AnalyticsTest, RemoteValuesThatComeBeforeTheStoreAreKept) {
    // The extra second of start-up lets the configuration arrive before the store that should hold
    // it. It must be kept until then, and the test group must still be reported once.
    MobileToolkitManager::AddInstantiablePlatform<SlowAdapter>(MobileToolkitManager::PlatformType::Other);
    remote.values["pet"] = "false";
    remote.abTest = "early";
    phone.StartGame();
    EXPECT_FALSE(RemoteSettings::GetBool("pet"));
    EXPECT_EQ(plain.Count("ABTest:early:"), 1);
}

TEST_F(AnalyticsTest, AFaultyReadIsAnErrorAndAnEmptyValue) {
    // The key "on" is listed twice with opposite values; the first entry wins, and "yes" reads as
    // true.
    settings.RemoteSettings = {{"on", "yes", RemoteVariableType::Bool, ""},
                               {"on", "false", RemoteVariableType::Bool, ""},
                               {"speed", "1.5", RemoteVariableType::Float, ""},
                               {"count", "many", RemoteVariableType::Int, ""}};
    // Nothing has been initialised yet, so even a declared key is unknown here and reads as false.
    EXPECT_FALSE(RemoteSettings::GetBool("on"));
    RemoteSettings::Initialize();
    EXPECT_TRUE(RemoteSettings::GetBool("on"));
    EXPECT_EQ(RemoteSettings::GetFloat("speed"), 1.5f);
    // Asking for the wrong type and reading a text that is no number both give 0 and log an error
    // instead of throwing. Together with the early read that makes three errors, in the order of
    // the reads.
    EXPECT_EQ(RemoteSettings::GetInt("on"), 0);
    EXPECT_EQ(RemoteSettings::GetInt("count"), 0);
    EXPECT_THAT(phone.TakeErrors(),
                ElementsAre("[GameAnalyticsRemote] Error while accessing variable on: Unknown variable on",
                            EndsWith("on: Incorrect type Int. Expected Bool"), HasSubstr("many")));
}

}  // namespace
}  // namespace services_test
