#include "engine/ui/Image.h"
#include "services/Phone.h"
#include "services/ads/AdManager.h"
#include "services/analytics/RemoteSettings.h"
#include "services/analytics/TWAnalytics.h"
#include "services/toolkit/InternetChecker.h"

namespace services_test {
namespace {

namespace RemoteSettings = MobileToolkit::Analytics::RemoteSettings;
namespace TWAnalytics = MobileToolkit::Analytics::TWAnalytics;
using Ads::AdManager;
using Ads::AdType;

// Names come back in child order, so ElementsAre on the result checks the order of the services as
// well as their presence.
std::vector<std::string> RunningServices() {
    std::vector<std::string> names;
    for (const auto* child : MobileToolkitManager::Instance()->Object().Children()) names.push_back(child->Name());
    return names;
}

bool AsksConsent() {
    return static_cast<bool>(engine::FindObject("ConsentPanel"));
}

// Dereferences what it finds without a check, so it may only be called while the loading screen's
// bar exists.
float BarFill() {
    return engine::FindObject("Bar/Fill")->GetComponent<engine::Image>()->FillAmount();
}

/// Everything that makes the game talk to analytics, through the hub and past it.
void MakeNoise(Phone& phone) {
    TWAnalytics::LogLevelStarted(1);
    // This event goes straight to the GameAnalytics SDK, while the line above goes through the
    // hub, so both routes get exercised.
    engine::Service<sdk::GameAnalytics>().NewDesignEvent("skin:0001");
    EXPECT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
    phone.Run(4);
}

TEST(StartUp, OnlyThePingAndTheMediationStartBeforeConsent) {
    Phone phone;
    phone.Launch();
    phone.Run(8);

    EXPECT_TRUE(AsksConsent());
    EXPECT_EQ(BarFill(), 0);
    // These three are allowed to exist before consent. After it the same three still lead the
    // list, and seven more follow them.
    EXPECT_THAT(RunningServices(), ElementsAre("Native", "InternetChecker", "Ads"));
    EXPECT_THAT(System<MediationStandIn>().m_Calls.Lines(), ElementsAre("SetSdkKey dummy-mediation-key", "Initialize"));
    // Existing is not enough to break the rule, so the recorded calls are checked too: no
    // analytics service, nor Adjust, may have been called yet.
    for (const StandIn* service : AnalyticsServices()) EXPECT_THAT(service->m_Calls.Lines(), IsEmpty());
    EXPECT_THAT(System<AdjustStandIn>().m_Calls.Lines(), IsEmpty());

    phone.AcceptConsent();
    ASSERT_TRUE(phone.ReachesGame());
    EXPECT_THAT(RunningServices(), ElementsAre("Native", "InternetChecker", "Ads", "GameAnalytics", "Facebook", "APS",
                                               "Adjust", "PlayOnManager", "LocalNotifications", "FirebaseFlintmoor"));
    // Indexes 0 and 1 are the key and Initialize calls seen before consent, so index 2 proves that
    // consent is the very next thing the mediation hears.
    EXPECT_EQ(System<MediationStandIn>().m_Calls.Lines().at(2), "SetHasUserConsent true");
    // ElementsAre demands the whole list in this order, so one extra, missing or repeated event
    // fails the test.
    EXPECT_THAT(System<CustomEventsStandIn>().m_Delivered.Lines(),
                ElementsAre("session_start", "first_connection_group high_quality=true",
                            "connection_group high_quality=true", "ad_banner_show placement=default network=",
                            "ad_banner_show placement=default network=Placeholder"));
    EXPECT_THAT(
        System<HeaderBiddingStandIn>().m_Calls.Lines(),
        ElementsAre("Initialize dummy-bidding-app", "EnableTesting true", "EnableLogging true", "UseGeoLocation true",
                    "SetMraidPolicy Custom", "SetAdNetwork Max", "SetMraidVersions 1.0 2.0 3.0"));
}

TEST(StartUp, AsksOnEveryLaunchUntilAccepted) {
    std::shared_ptr<engine::Storage> data;
    double registered = 0;
    {
        Phone quitsEarly;
        // Shares ownership of the storage, so the saved data outlives this phone and can be handed
        // to the next ones.
        data = quitsEarly.Device().data;
        quitsEarly.Launch();
        quitsEarly.Run(1);
        // Even after these four taps the panel is still open, so consent is not complete and the
        // next launch must find AdsConsent false.
        support::Tap(quitsEarly, "Accept");
        support::Tap(quitsEarly, "Agree");
        support::Tap(quitsEarly, "Agree");
        support::Tap(quitsEarly, "Accept");
        EXPECT_TRUE(AsksConsent());
    }
    {
        Phone accepts({.data = data});
        EXPECT_FALSE(Profile().AdsConsent());
        accepts.Launch();
        accepts.AcceptConsent();
        ASSERT_TRUE(accepts.ReachesGame());
        registered = Profile().RegisteredForAttributionTimestamp();
    }
    Phone returns({.data = data});
    // The clock moves before the launch, so registering again would store a later timestamp and
    // break the equality below.
    returns.Device().clock->now += std::chrono::hours(5);
    returns.Launch();
    EXPECT_TRUE(returns.ReachesGame());
    // Without this check the equality below would also hold if registration had never happened, as
    // zero against zero.
    EXPECT_GT(registered, 0);
    EXPECT_EQ(Profile().RegisteredForAttributionTimestamp(), registered);
    // A returning player sends connection_group alone; the first_ variant belongs to the launch on
    // which consent was given.
    EXPECT_EQ(System<CustomEventsStandIn>().m_Delivered.Count("first_connection_group"), 0);
    EXPECT_EQ(System<CustomEventsStandIn>().m_Delivered.Count("connection_group"), 1);
}

TEST(StartUp, TheBarFollowsTheSlowestSourceAndTheSceneComesHalfASecondAfter) {
    Phone phone;
    // Consent is stored before the launch, so the panel does not hold up the loading that this
    // test measures.
    Profile().SetConsent(true, true);
    phone.Launch();
    const auto loadable = engine::FindComponent<Loadable>();
    // Stands for a source that is stuck at 60 percent, which the bar must not overtake.
    loadable->progress = 0.6f;

    ASSERT_TRUE(phone.RunUntil([] { return MobileToolkitManager::Instance()->Initialized(); }));
    phone.Run(1.5f);
    // After 1.5 seconds the bar is near 0.5, still short of the source's 0.6. At that pace it
    // would be full well within the next 5 seconds, yet it stops at exactly 0.6, so the source is
    // what holds it.
    EXPECT_NEAR(BarFill(), 0.5f, 0.02f);
    phone.Run(5);
    EXPECT_FLOAT_EQ(BarFill(), 0.6f);

    loadable->progress = 1;
    phone.Run(0.45f);
    // The two runs bracket the half second: at 0.45 seconds the bar can still be read and is full,
    // and at 0.6 seconds the game scene is active.
    EXPECT_EQ(BarFill(), 1);
    phone.Run(0.15f);
    EXPECT_EQ(engine::Scenes::ActiveName(), "game");
}

TEST(StartUp, WithNoSceneToLoadTheServicesStillWaitForConsent) {
    Phone phone;
    // Spawns the manager alone instead of launching the game, so no loading scene takes part.
    phone.Spawn("MobileToolkitManager: {m_ShouldAskGDPR: true}");
    phone.Run(2);
    // Initialized on the manager does not mean that the ads are up: here it is true while
    // AdManager still waits for consent.
    EXPECT_TRUE(MobileToolkitManager::Instance()->Initialized());
    EXPECT_FALSE(AdManager::IsInitialized());
    EXPECT_THAT(DeliveredAnalytics(), IsEmpty());
    EXPECT_EQ(System<AudioAdsStandIn>().m_Calls.Count("SetGdprConsent"), 0);

    phone.AcceptConsent();
    EXPECT_TRUE(AdManager::IsInitialized());
    EXPECT_EQ(System<CustomEventsStandIn>().m_Delivered.Count("session_start"), 1);
    EXPECT_EQ(System<MediationStandIn>().m_Calls.Count("SetHasUserConsent true"), 1);
    EXPECT_EQ(System<AudioAdsStandIn>().m_Calls.Count("SetGdprConsent true"), 1);
}

TEST(StartUp, AGameThatNeverAsksTellsNoServiceAnything) {
    Phone phone;
    // With m_ShouldAskGDPR left out no panel appears. The ads and analytics start at once, and the
    // mediation gets no consent call at all, neither true nor false.
    phone.Spawn("MobileToolkitManager:");
    phone.Run(1);
    EXPECT_FALSE(AsksConsent());
    EXPECT_TRUE(AdManager::IsAdReady(AdType::Interstitial));
    EXPECT_EQ(System<MediationStandIn>().m_Calls.Count("SetHasUserConsent"), 0);
    EXPECT_EQ(System<FacebookStandIn>().m_Delivered.Count("session_start"), 1);
}

TEST(StartUp, ASecondRootOrASecondInitializeChangesNothing) {
    Phone phone;
    phone.StartGame();
    const auto services = RunningServices();
    // Held as a Ref so that it can be tested after the object is gone: the second root must have
    // been destroyed by the time of the check.
    const engine::Ref<engine::SceneObject> copy = phone.Spawn("base: templates/services/toolkit");
    MobileToolkitManager::Instance()->Initialize();
    // Gives a late effect of the copy or of the second Initialize a second to show before the
    // lists are compared.
    phone.Run(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(RunningServices(), services);
    EXPECT_EQ(System<CustomEventsStandIn>().m_Delivered.Count("session_start"), 1);
}

TEST(StartUp, ADevelopmentBuildLogsCallsButNoKey) {
    Phone phone({.isDevelopmentBuild = true});
    phone.StartGame();
    MakeNoise(phone);
    // Proves that calls are being logged at all; otherwise the next check would pass on an empty
    // log. The test keys begin with "dummy", so finding that word would mean a key was written
    // out.
    EXPECT_TRUE(phone.Logged("ad_impression"));
    EXPECT_FALSE(phone.Logged("dummy"));
}

TEST(StartUp, TheGameShipsWithItsSwitchesWhetherOrNotTheServiceAnswers) {
    for (const Condition network : {Condition::Working, Condition::Offline}) {
        Phone phone;
        // Set before StartGame so that start-up itself meets this network. Both rounds expect the
        // same switches, which makes the result independent of the service's answer.
        System<NetworkStandIn>().m_Condition = network;
        phone.StartGame();
        for (const char* on : {"pet", "pool", "metaranking", "rewardarrow", "progression"}) {
            EXPECT_TRUE(RemoteSettings::GetBool(on)) << on;
        }
        for (const char* off : {"quizzux", "connexion"}) EXPECT_FALSE(RemoteSettings::GetBool(off)) << off;
    }
}

TEST(InternetChecker, ASlowPingTimesOutAndTheNextComesTwoRealMinutesLater) {
    Phone phone;
    auto& network = System<NetworkStandIn>();
    // The answer would take 2.5 seconds. The verdict is still good at 1.9 seconds and bad at 2.2,
    // so it comes from a timeout between the two and not from the answer.
    network.m_Latency = 2.5f;
    // Slows game time to a tenth. A timeout counted in game time would have seen only 0.22 seconds
    // after 2.2 real ones, and the check below would fail.
    engine::Time::SetScale(0.1f);
    phone.Launch();
    phone.Run(1.9f);
    EXPECT_TRUE(InternetChecker::HasHQConnection());
    phone.Run(0.3f);
    EXPECT_FALSE(InternetChecker::HasHQConnection());

    network.m_Latency = 0.1f;
    // Reaches 121.2 seconds since launch, just short of two minutes after the timeout. The 2
    // seconds that follow reach 123.2, enough for the next ping and its quick answer.
    phone.Run(119);
    EXPECT_FALSE(InternetChecker::HasHQConnection());
    phone.Run(2);
    EXPECT_TRUE(InternetChecker::HasHQConnection());
}

TEST(InternetChecker, OfflineTheGameStartsOnItsDefaultsAndNeverProbes) {
    Phone phone;
    System<NetworkStandIn>().m_Condition = Condition::Offline;
    phone.StartGame();
    EXPECT_TRUE(RemoteSettings::GetBool("pet"));
    EXPECT_FALSE(RemoteSettings::GetBool("connexion"));

    System<NetworkStandIn>().m_Condition = Condition::Working;
    // Longer than the two minutes between pings, so a checker that was still probing would have
    // made a call by now. The count of zero covers the offline start as well.
    phone.Run(125);
    EXPECT_FALSE(InternetChecker::HasHQConnection());
    EXPECT_EQ(System<NetworkStandIn>().m_Calls.Count(), 0);
}

}  // namespace
}  // namespace services_test
