/*
 * Plays the ad flow on a simulated phone and checks when interstitials, rewarded videos and
 * banners show, what gets paid out and how the flow recovers from failures. A test sets up the
 * settings or the service's condition and starts the game, then asks for ads and moves time on by
 * stepping or running the phone. Results are read from the manager's return values, from the
 * journal of calls kept by the mediation object and from Answers objects that collect callbacks.
 * Whatever start-up reads has to be set before the game starts, so the order of the opening lines
 * of a test matters.
 */
#include "services/Phone.h"
#include "services/adapters/PlayOnManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"
#include "services/toolkit/BuildSettings.h"
#include "services/widgets/RewardedAdButton.h"
#include "services/widgets/SafeZoneUIContainer.h"

namespace services_test {
namespace {

using namespace Ads;
using Widgets::RewardedAdButton;

// Members are initialised in the order they are declared, so the phone exists before the mediation
// object and the settings are looked up. Both are held by reference: a write in a test changes the
// very object the lookup returned.
class AdsTest : public Test {
protected:
    /// Closes the interstitial if one shows, and waits for the next to load.
    bool TryInterstitial() {
        // The forecast has to be read before the show, since the show itself changes the pacing it
        // depends on. Every use of this helper thereby also checks that forecast and outcome
        // agree, for refusals as well as for shows.
        const bool promised = AdManager::WillInterstitialBeShown();
        const bool shown = AdManager::ShowAd(AdType::Interstitial);
        EXPECT_EQ(shown, promised);
        if (shown) CloseAd();
        return shown;
    }

    // Serves rewarded videos too, where it means leaving early: a video closed this way answers
    // false, while one left running for 3.5 seconds answers true.
    void CloseAd() {
        phone.Step(2);
        support::Tap(phone, "CloseButton");
        phone.Run(0.4f);
    }

    // The fields are pasted into the content text as they are, so they must bring their own
    // braces. Each call spawns a separate canvas, which lets a test hold two independent buttons.
    RewardedAdButton& SpawnButton(const std::string& fields = "{m_PlacementName: bonus}") {
        auto& canvas = phone.Spawn(
            "base: templates/ui/canvas\n"
            "children: [{name: Video, base: templates/ui/button_video, remove: [Button], RewardedAdButton: " +
            fields + "}]");
        phone.Step();
        return *canvas.GetComponentInChildren<RewardedAdButton>();
    }

    Phone phone;
    MediationStandIn& mediation = System<MediationStandIn>();
    AdSettings& settings = AdSettings::Required();
};

TEST_F(AdsTest, PacesByTriesAndARewardedVideoResetsThem) {
    settings.MaxTriesBetweenInterstitials = 3;
    phone.StartGame();
    // With a limit of 3, tries 1 and 2 are refused, try 3 shows and restarts the count, and tries
    // 4 and 5 are refused again. The count then stands at 2, so the next try would show; the video
    // below resets it, and three fresh tries are needed.
    for (const bool expected : {false, false, true, false, false}) EXPECT_EQ(TryInterstitial(), expected);

    EXPECT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
    CloseAd();
    for (const bool expected : {false, false, true}) EXPECT_EQ(TryInterstitial(), expected);

    // Both calls come right after a show. A limit of 0 lets the very next try through, while -1
    // refuses it, so a negative limit does not mean unlimited ads.
    AdManager::SetMaxTriesBetweenInterstitials(0);
    EXPECT_TRUE(TryInterstitial());
    AdManager::SetMaxTriesBetweenInterstitials(-1);
    EXPECT_FALSE(TryInterstitial());
}

TEST_F(AdsTest, PacesByTheWallClockFromStartUpAndFromEachClose) {
    phone.StartGame();
    AdManager::SetMaxTimeBetweenFullScreenAds(60);
    // Within a round, 55 seconds are too few and 55 + 5 = 60 are enough, so reaching the limit
    // exactly counts. The second round is refused at 55 although about 115 seconds have passed
    // since the start, which shows that the wait begins anew with each ad.
    for (int round = 0; round < 2; ++round) {
        phone.Device().clock->now += std::chrono::seconds(55);
        EXPECT_FALSE(TryInterstitial());
        phone.Device().clock->now += std::chrono::seconds(5);
        EXPECT_TRUE(TryInterstitial());
    }
    // Four tries led to two shows; refused tries are not counted as seen.
    EXPECT_EQ(Profile().AdsInterSeenCount(), 2);
}

TEST_F(AdsTest, ARewardedVideoPaysOnceHoweverOftenItIsPressed) {
    phone.StartGame();
    RewardedAdButton& button = SpawnButton();
    RewardedAdButton& other = SpawnButton();
    const Answers paid(button.OnRewardedAdCompleted), otherPaid(other.OnRewardedAdCompleted);

    // Three presses arrive before any time passes. Only the first starts a video, and the listener
    // of the other button hears nothing at all, not even false.
    button.Click();
    button.Click();
    other.Click();
    // At 2.8 seconds the button is still locked and nothing is paid; 0.7 more, 3.5 in total, bring
    // the single payment.
    phone.Run(2.8f);
    EXPECT_FALSE(button.Interactable());
    EXPECT_THAT(paid.all, IsEmpty());
    phone.Run(0.7f);
    EXPECT_THAT(paid.all, ElementsAre(true));
    EXPECT_EQ(mediation.m_Calls.Count("Show rewarded"), 1);

    // The callback runs for either outcome, so a listener has to look at the value before it hands
    // out a reward.
    button.Click();
    CloseAd();
    EXPECT_THAT(paid.all, ElementsAre(true, false));
    EXPECT_THAT(otherPaid.all, IsEmpty());
}

TEST_F(AdsTest, ContentBindsCallsToEitherOutcomeOfAVideo) {
    phone.StartGame();
    // Both outcomes are bound in content: false changes the placement name and true switches the
    // object off. The early close must run only the first, which is why the object is still active
    // and can be pressed again for the full video.
    RewardedAdButton& button = SpawnButton(
        "{m_PlacementName: bonus, OnRewardedAdCompleted: {ifTrue: [{target: ., call: SetActive, with: false}], "
        "ifFalse: [{target: ., call: RewardedAdButton.SetPlacementName, with: second_try}]}}");
    button.Click();
    CloseAd();
    EXPECT_EQ(button.m_PlacementName, "second_try");
    EXPECT_TRUE(button.Object().ActiveSelf());

    button.Click();
    phone.Run(3.5f);
    EXPECT_FALSE(button.Object().ActiveSelf());
}

TEST_F(AdsTest, AButtonWithoutAPlacementShowsNothing) {
    phone.StartGame();
    // No placement is given, so the press ends in an error and the request never gets as far as
    // the mediation.
    SpawnButton("{}").Click();
    EXPECT_THAT(phone.TakeErrors(), ElementsAre("[RewardedAdButton] No placement set!"));
    EXPECT_EQ(mediation.m_Calls.Count("Show rewarded"), 0);
}

TEST_F(AdsTest, WithNothingLoadedTheAnswerIsNoUntilTheServiceRecovers) {
    phone.StartGame();
    for (const Condition trouble : {Condition::Failing, Condition::Offline}) {
        // The loaded ad is used up first and the service is broken while that ad is open, so it is
        // the load after the close that fails. Broken any earlier, the show itself would fail,
        // which is another test's case.
        EXPECT_TRUE(AdManager::ShowAd(AdType::Interstitial));
        mediation.m_Condition = trouble;
        CloseAd();
        EXPECT_FALSE(TryInterstitial());

        mediation.m_Condition = Condition::Working;
        // The next ad becomes ready without another show request, so loading is tried again by
        // itself. The second round relies on this, because it begins with a show that must
        // succeed.
        phone.Run(5.5f);
        EXPECT_TRUE(AdManager::IsAdReady(AdType::Interstitial));
    }
    EXPECT_TRUE(phone.Logged("[AdFlow] Ad Interstitial (Placeholder) error LoadError: No fill"));
    EXPECT_TRUE(phone.Logged("error LoadError: No network"));
}

TEST_F(AdsTest, ASlowServiceDelaysTheStartAndAHiddenButtonStillLearnsOfTheVideo) {
    // Keeps the video from being ready when start-up ends, so the button begins locked and a
    // direct request is refused.
    mediation.m_Latency = 5;
    phone.StartGame();
    RewardedAdButton& button = SpawnButton();
    EXPECT_FALSE(button.Interactable());
    EXPECT_FALSE(AdManager::ShowAd(AdType::RewardedVideo));

    // The object is switched off before the video arrives, so the button must hear of the load
    // while inactive.
    button.Object().SetActive(false);
    phone.Run(2);
    EXPECT_TRUE(button.Interactable());
}

TEST_F(AdsTest, AFailedOrRefusedShowStillCloses) {
    phone.StartGame();
    RewardedAdButton& button = SpawnButton();
    const Answers closes(BaseInterstitialAd::OnAfterClose), paid(button.OnRewardedAdCompleted);
    // Starts an interstitial and a video, then sets the service to working before time runs, so
    // that new ads can load within that second and the next round has something to show. ShowAd
    // returns true even here: it tells that a show was begun, not that the ad appeared.
    const auto showBoth = [&] {
        EXPECT_TRUE(AdManager::ShowAd(AdType::Interstitial));
        button.Click();
        mediation.m_Condition = Condition::Working;
        phone.Run(1);
        EXPECT_THAT(support::ShownTexts(), Contains("Error while showing video"));
        phone.AnswerDialog(0);
    };

    // The first round fails because the service does; in the second the service works but the
    // loaded ads have expired. Each round must still give one close and one false, hence two of
    // each, and the last line proves that the flow is not left blocked.
    mediation.m_Condition = Condition::Failing;
    showBoth();
    mediation.ExpireAds();
    showBoth();

    EXPECT_THAT(closes.all, SizeIs(2));
    EXPECT_THAT(paid.all, ElementsAre(false, false));
    EXPECT_THAT(phone.TakeErrors(),
                ElementsAre("Flow error in ad management!", "[AdFlow] Flow error in ad management!"));
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(AdsTest, AFailedVideoClosesEvenWhenItsNoticeCannotBeShown) {
    phone.StartGame();
    RewardedAdButton& button = SpawnButton();
    const Answers paid(button.OnRewardedAdCompleted);
    mediation.m_Condition = Condition::Failing;
    // The error notice goes through the Java bridge, so this takes the notice away as well. The
    // button must get its false all the same, and the failed Java call is the only error left
    // behind.
    System<JavaBridgeStandIn>().m_Condition = Condition::Failing;
    button.Click();
    phone.Run(1);
    EXPECT_THAT(paid.all, ElementsAre(false));
    EXPECT_THAT(phone.TakeErrors(), ElementsAre(StartsWith("Java call failed")));
}

TEST_F(AdsTest, WithNoPlatformEveryRequestIsDeclined) {
    // Nothing is found under this name, so no Ads object is created. Setting a limit and hiding a
    // banner are called on purpose, to show that they cope without a platform, and the banner
    // height reads 0.
    settings.MainAdPlatformClassName = "NoSuchPlatform";
    phone.StartGame();
    AdManager::SetMaxTimeBetweenFullScreenAds(1);
    AdManager::HideAd(AdType::Banner);
    EXPECT_FALSE(engine::FindObject("Ads"));
    EXPECT_FALSE(TryInterstitial());
    EXPECT_FALSE(SpawnButton().Interactable());
    EXPECT_EQ(AdManager::BannerYMax(), 0);
}

TEST_F(AdsTest, APlaytestAsksNothingShowsNothingAndPaysOnlyTheButtonsThatSaySo) {
    BuildSystem::BuildSettings::Required().IsPlaytestBuild = true;
    // Launched without accepting consent for the player: the phone has to reach the game with no
    // question answered.
    phone.Launch();
    ASSERT_TRUE(phone.ReachesGame());
    EXPECT_FALSE(AdManager::IsBannerVisible());
    EXPECT_FALSE(TryInterstitial());

    RewardedAdButton& plain = SpawnButton();
    RewardedAdButton& included = SpawnButton("{m_PlacementName: bonus, m_IncludedInPlaytests: true}");
    const Answers plainPaid(plain.OnRewardedAdCompleted), includedPaid(included.OnRewardedAdCompleted);
    // The included button is paid within 0.3 seconds, far less than a video lasts. The plain one
    // gets no answer, not even false.
    plain.Click();
    included.Click();
    phone.Run(0.3f);
    EXPECT_THAT(support::ShownTexts(), Contains("Ads have been deactivated for this test"));
    EXPECT_THAT(plainPaid.all, IsEmpty());
    EXPECT_THAT(includedPaid.all, ElementsAre(true));
}

TEST_F(AdsTest, APoorConnectionChangesOnlyTheInterstitialPlacement) {
    // Only the network is in trouble; the mediation itself works. The interstitial is loaded from
    // the light unit and the rewarded video keeps its own.
    System<NetworkStandIn>().m_Condition = Condition::Failing;
    phone.StartGame();
    EXPECT_THAT(mediation.m_Calls.Lines(),
                IsSupersetOf({"Load interstitial dummy-light-interstitial-unit", "Load rewarded dummy-rewarded-unit"}));
    // A placement name that is not known falls back to the banner's unit, whereas FloatingSpace
    // throws even when asked for the default.
    EXPECT_EQ(settings.GetPlacementID(AdType::Banner, "unknown"), "dummy-banner-unit");
    EXPECT_THROW(settings.GetPlacementID(AdType::FloatingSpace, "default"), std::invalid_argument);
}

TEST_F(AdsTest, TheBannerLiftsTheSafeZoneAndIsCreatedOnce) {
    // The safe area begins 30 above the bottom and is 1800 high. The top offset of -90 expected
    // below fits a window 1920 high: 1920 - 30 - 1800 = 90.
    phone.Device().window->safeArea = engine::Rect{{0, 30}, {1080, 1800}};
    phone.StartGame();
    auto& canvas = phone.Spawn(R"(
        base: templates/ui/canvas
        children: [{name: Safe, SafeZoneUIContainer: {m_HasBottomBackground: true}}])");
    phone.Step();
    const auto rect = canvas.Find("Safe")->GetComponent<engine::RectTransform>();
    // The banner ends at 144, and the safe zone starts at 145 + 30 = 175, one above the banner
    // plus the bottom inset. The background fills the full width from 0 up to that same 175.
    EXPECT_FLOAT_EQ(AdManager::BannerYMax(), 144);
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 145 + 30);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, -90);
    EXPECT_EQ(canvas.Find("BottomBackground")->GetComponent<engine::RectTransform>()->WorldRect(),
              (engine::Rect{{0, 0}, {1080, 175}}));

    // Hiding takes the lift back at once, with no step in between, and leaves only the inset of
    // 30. Showing again reuses the banner, so CreateBanner is counted once over both shows.
    AdManager::HideAd(AdType::Banner);
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 30);
    EXPECT_FALSE(canvas.Find("BottomBackground")->ActiveSelf());
    EXPECT_TRUE(AdManager::ShowAd(AdType::Banner));
    EXPECT_EQ(mediation.m_Calls.Count("CreateBanner"), 1);

    // No ad call follows the resize: the banner's new height has to reach the safe zone within 5.1
    // seconds by itself.
    phone.Device().window->size = {1080, 2400};
    phone.Run(5.1f);
    EXPECT_NEAR(rect->OffsetMin().y, 180 + 30, 0.01f);
}

TEST_F(AdsTest, HidingCancelsABannerThatHasNotLoadedYet) {
    // The manager is spawned directly, not through a whole game start, so the hide comes before
    // the banner has loaded. The load still completes, but the banner stays out of sight.
    phone.Spawn("MobileToolkitManager:");
    AdManager::HideAd(AdType::Banner);
    phone.Run(1);
    EXPECT_TRUE(AdManager::IsAdReady(AdType::Banner));
    EXPECT_FALSE(AdManager::IsBannerVisible());
}

TEST_F(AdsTest, TheFakePlatformRunsTheWholeFlow) {
    settings.MainAdPlatformClassName = "Tarnwell.MobileToolkit.Ads.EditorFakeAds.EditorFakeAdsPlatform";
    settings.FakeInterstitialsAvailable = false;
    phone.StartGame();
    EXPECT_TRUE(phone.Logged("[AdFlow] Fake Ads - No Interstitials Available"));
    support::Tap(phone, "FakeBanner/Strip");
    EXPECT_EQ(System<CustomEventsStandIn>().m_Delivered.Count("ad_banner_click placement=default"), 1);

    // Changed while the game runs and still honoured by the interstitial at the end, so the flag
    // is not fixed at start-up.
    settings.FakeInterstitialsAvailable = true;
    const Answers rewards(BaseRewardedAd::OnAfterClose);
    // The first button earns the reward and the second gives it up, in the order of the answers
    // expected below. The three seconds leave time for the next video, which the following round
    // needs.
    for (const char* button : {"RewardButton", "CloseButton"}) {
        EXPECT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
        phone.Step();
        support::Tap(phone, button);
        phone.Run(3);
    }
    EXPECT_THAT(rewards.all, ElementsAre(true, false));
    EXPECT_TRUE(TryInterstitial());
    EXPECT_THAT(mediation.m_Calls.Lines(), IsEmpty());
}

TEST_F(AdsTest, SettingsTextsFillMarkedFieldsAndMissingOnesReadAsZero) {
    struct Adapter : IAdSettingsUser {
        std::vector<AdSettingsField> AdSettingsFields() override {
            return {{"color", color, {}},
                    {"type", type, {}},
                    {"lower", lower, {}},
                    {"upper", upper, {}},
                    {"missing", missing, {"Missing", "", "10"}}};
        }
        engine::Color color;
        AdType type{};
        // The starting values are the opposite of what is expected, so a field that was never
        // written shows up: lower must turn false, upper true, and missing must drop from 5 to 0.
        bool lower = true, upper = false;
        float missing = 5;
    } adapter;
    settings.SetSettings("color", "183043227255");
    settings.SetSettings("type", AdType::RewardedVideo);
    // The lower-case text reads as false, whereas a real bool reads as true. Pass a bool rather
    // than writing the text by hand.
    settings.SetSettings("lower", "true");
    settings.SetSettings("upper", true);
    AdSettings::LoadSettingsIntoObject(adapter);

    // A colour is written as three decimal digits for each channel: 183, 043, 227 and 255 are B7,
    // 2B, E3 and full alpha. Nine digits lack the alpha and throw.
    EXPECT_EQ(adapter.color, engine::Color::FromHex(0xB72BE3));
    EXPECT_EQ(AdSettings::ToString(adapter.color), "183043227255");
    EXPECT_EQ(adapter.type, AdType::RewardedVideo);
    EXPECT_FALSE(adapter.lower);
    EXPECT_TRUE(adapter.upper);
    EXPECT_EQ(adapter.missing, 0);
    EXPECT_THROW(AdSettings::ToColor("255255255"), std::runtime_error);
    // Settings built on the spot, rather than the shared ones, hand the placement name itself
    // back.
    EXPECT_EQ(AdSettings().GetPlacementID(AdType::Banner, "default_lq"), "default_lq");
}

TEST_F(AdsTest, TheAudioLogoWaitsForItsServiceAndSitsOnThePlacer) {
    // The same show call is made at three moments. Before the service is up it passes quietly,
    // although no Spot exists; once the service is up it throws for want of one; with the placer
    // spawned it shows the logo.
    System<AudioAdsStandIn>().m_Latency = 5;
    phone.StartGame();
    const auto manager = PlayOn::PlayOnManager::Instance();
    manager->ShowAudioLogo("Spot");
    manager->ForceHideAudioLogo();

    phone.Run(2);
    EXPECT_THROW(manager->ShowAudioLogo("Spot"), std::runtime_error);
    phone.Spawn(R"(
        base: templates/ui/canvas
        children: [{name: Spot, PlayOnLogoPlacer: {}, RectTransform: {anchor: bottom-left, position: 400, size: 200}}])");
    manager->ShowAudioLogo("Spot");
    phone.Step();
    // A body 140 wide at 430 has its middle at 500, which is the middle of a placer 200 wide
    // starting at 400. It stands on the placer's lower edge at 400.
    EXPECT_EQ(engine::FindObject("AudioLogoAd/Body")->GetComponent<engine::RectTransform>()->WorldRect(),
              (engine::Rect{{430, 400}, {140, 140}}));
    EXPECT_EQ(System<CustomEventsStandIn>().m_Delivered.Count("Odeeo_AdShown"), 1);
    manager->ForceHideAudioLogo();
    EXPECT_FALSE(engine::FindObject("AudioLogoAd"));
}

}  // namespace
}  // namespace services_test
