/*
 * Plays the game through scripted taps, drags and clicks, then reads the scene to check the menu's
 * level bar, the run's gauge, the audio logo, the offline block and the settings. Each test starts
 * its own Screens and finds objects by name or path. State changes take game time, so a click is
 * usually followed by Reaches or Run before the result is read. Where a second start matters, the
 * first game's storage is handed to another Screens.
 */
#include "engine/render/Camera.h"
#include "game/screens/Screens.h"
#include "meta/screens/AdAudioController.h"
#include "presentation/audio/AudioManager.h"
#include "run/camera/CameraManager.h"
#include "standins/DeviceStandIns.h"
#include "standins/MediationStandIn.h"

namespace screens {
namespace {

using Tarnwell::Audio::AudioManager;
using testing::ElementsAre;

TEST(Menu, ShowsTheLevelsUpToTheNextBonus) {
    Screens game({}, 8);
    std::vector<std::string> numbers;
    for (const auto* slot : engine::FindObject("Slots")->Children()) {
        numbers.push_back(slot->Find("Number")->GetComponent<engine::Label>()->Text());
        // Comparing two truth values checks both ways: slot 8, the current level, must be enlarged
        // and the other four must not be.
        EXPECT_EQ(slot->LocalScale().x > 1, numbers.back() == "8");
        EXPECT_EQ(slot->Find("Bonus")->ActiveSelf(), numbers.back() == "10");
    }
    EXPECT_THAT(numbers, ElementsAre("6", "7", "8", "9", "10"));
}

TEST(Menu, TheBarIsBuiltAgainOnlyWhenALevelIsOver) {
    Screens game;
    // A rebuilt bar can show the same numbers, so the slot's instance id is compared. The slot is
    // looked up afresh on each call.
    const auto firstSlot = [] { return engine::FindObject("Slots")->Child(0).InstanceId(); };
    const auto built = firstSlot();
    game.Click("ShopButton");
    game.Click("CloseShop");
    ASSERT_TRUE(game.Reaches(State::MENU));
    game.Click("SettingsButton");
    game.Run(0.4f);
    game.Click("CloseSettings");
    ASSERT_TRUE(game.Reaches(State::MENU));
    EXPECT_EQ(firstSlot(), built);

    game.Lose();
    game.Click("RetryButton");
    ASSERT_TRUE(game.Reaches(State::MENU));
    EXPECT_NE(firstSlot(), built);
}

TEST(Menu, ADragStartsTheRunButNotATapOrADragFromAButton) {
    Screens game;
    // Both gestures that must not start a run come first, since the last one leaves the menu. The
    // second drag ends on the same open spot as the tap, so its start on a button is what rules it
    // out.
    game.Tap({540, 900});
    game.Drag(engine::FindObject("SettingsButton")->GetComponent<engine::RectTransform>()->WorldRect().Center(),
              {540, 900});
    EXPECT_EQ(game.CurrentState(), State::MENU);

    game.Drag({540, 900}, {600, 900});
    game.Run(2);
    EXPECT_EQ(game.CurrentState(), State::INGAME);
    EXPECT_FALSE(game.Shows("Menu") || game.Shows("Slots"));
    EXPECT_EQ(support::TextOf("Bar/Level/Number"), "13");
}

TEST(Gauge, FillsUpToTheFinishLineAndStartsEmptyAgain) {
    Screens game;
    game.StartRun();
    // The same component is read again in the next run, so this counts on the bar outliving the
    // level.
    const auto gauge = engine::FindObject("Bar/Gauge/Fill")->GetComponent<engine::Image>();
    // StartRun stops about three seconds in, early enough for the gauge to be under half.
    EXPECT_THAT(gauge->FillAmount(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    game.PlayUntil(State::WIN);
    EXPECT_GT(gauge->FillAmount(), 0.95f);
    EXPECT_FALSE(game.Shows("Bar/Gauge"));

    game.Click("CollectButton");
    ASSERT_TRUE(game.Reaches(State::MENU));
    game.Drag({540, 900}, {600, 900});
    // Kept short on purpose: a longer run would fill the gauge past the tenth allowed below.
    game.Run(0.1f);
    EXPECT_TRUE(game.Shows("Bar/Gauge"));
    EXPECT_LT(gauge->FillAmount(), 0.1f);
}

TEST(Menu, TheFirstLevelHasNoShopAndGetsItsCountersBackAfterARetry) {
    Screens game({}, 1);
    game.Lose();
    game.Click("RetryButton");
    // Waits for the counter itself, up to 20 seconds, because its return after the retry is what
    // is being tested.
    ASSERT_TRUE(game.RunUntil([] { return Screens::Shows("CoinCounter"); }, 20));
    EXPECT_TRUE(game.Shows("SettingsButton"));
    EXPECT_FALSE(game.Shows("ShopButton"));
}

TEST(Menu, TheAudioLogoComesEverySecondLevelFromTheFifth) {
    Screens game;
    for (int level = 0; level < 9; ++level) {
        // Levels count from zero here: index 4 is the fifth level, then 6 and 8 follow, while 5
        // and 7 must answer no.
        EXPECT_EQ(AdAudioController::Instance()->IsLogoLevel(level), level == 4 || level == 6 || level == 8) << level;
    }
}

/// Whether the run camera sees the track at that point of the screen.
bool IsOverTheTrack(const engine::Vec2& point) {
    const engine::Ray ray = CameraManager::Instance()->Camera().ScreenPointToRay(point);
    // A level or rising ray never meets the ground ahead, and a zero here would also divide by
    // zero below.
    if (ray.direction.y >= 0) return false;
    // Finds where the ray reaches height 0: from height 5 with a slope of -0.5, that is 10 along
    // the ray.
    const engine::Vec3 ground = ray.At(-ray.origin.y / ray.direction.y);
    // The track counts as 2.6 to either side of the middle, from 10 behind the player's feet
    // onwards.
    return std::abs(ground.x) < 2.6f && ground.z > support::Game::Feet().z - 10;
}

// An ad must not stand in the player's way, nor be cut by the screen's edges or its notch.
TEST(Menu, TheAudioLogoStaysInTheSafeAreaOffTheTrackAndTheCounters) {
    for (const engine::Vec2i& size : {engine::Vec2i(1080, 1440), engine::Vec2i(1080, 1920), engine::Vec2i(900, 2100)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The window is resized while the logo shows.
        Screens game({}, Screens::PLAIN_LEVEL, {.screenSize = {1080, 1920}});
        game.StartRun();
        game.Device().window->size = size;
        // The layout gets two frames to follow the new window size before any rectangle is read.
        game.Step(2);
        const auto body = engine::FindObject("AudioLogoAd/Body");
        ASSERT_TRUE(body && engine::IsShown(*body));
        const engine::Rect logo = body->GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Rect safe =
            engine::FindObject("AudioAd/SafeArea")->GetComponent<engine::RectTransform>()->WorldRect();
        // The far corner is pulled in by one unit, so a logo flush with the safe area's edge still
        // passes.
        EXPECT_TRUE(safe.Contains(logo.min) && safe.Contains(logo.Max() - 1.0f));
        const engine::Rect place =
            engine::FindObject("PlayOnLogoPlacer")->GetComponent<engine::RectTransform>()->WorldRect();
        // Compares the middles of the two bottom edges: a logo at (100, 200) sized 300 by 120
        // gives (250, 200). They may lie one unit apart.
        EXPECT_NEAR(
            glm::distance(logo.min + logo.size * engine::Vec2(0.5f, 0), place.min + place.size * engine::Vec2(0.5f, 0)),
            0, 1);
        // Fractions of the logo's size: its four corners and its centre.
        for (const engine::Vec2& corner : {engine::Vec2(0, 0), {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}}) {
            EXPECT_FALSE(IsOverTheTrack(logo.min + logo.size * corner)) << corner.x << ", " << corner.y;
        }
        for (const auto& graphic : engine::FindComponents<engine::Graphic>()) {
            const engine::SceneObject& object = graphic->Object();
            // Only what is visible on the overlay can collide. Everything under the body's parent
            // belongs to the ad itself and is left out.
            if (!engine::IsOnOverlay(object) || !engine::IsShown(object) || object.IsChildOf(*body->Parent())) continue;
            const engine::Rect other = graphic->GetRect().WorldRect();
            // The comparisons are strict, so rectangles that merely touch do not meet: a logo
            // ending at x 400 is clear of a counter starting there.
            const bool meets = other.min.x < logo.Max().x && logo.min.x < other.Max().x && other.min.y < logo.Max().y &&
                               logo.min.y < other.Max().y;
            EXPECT_FALSE(meets) << object.Path();
        }
    }
}

TEST(Menu, OfflineWithoutAnAdBlocksOnlyWhereTheSwitchIsOn) {
    for (const bool isOn : {false, true}) {
        Screens game({{"connexion", isOn}});
        // Screens spaces interstitials too far apart for one to fall due, so this has to come
        // before the loss.
        game.AllowInterstitials();
        game.Lose();
        game.Click("RetryButton");
        auto& network = engine::System<standins::NetworkStandIn>();
        // The connection drops after the retry click, so the game arrives at the menu offline.
        network.m_Condition = standins::Condition::Offline;
        ASSERT_TRUE(game.Reaches(State::MENU));
        EXPECT_EQ(game.Shows("Offline"), isOn);

        network.m_Condition = standins::Condition::Working;
        game.Step(2);
        EXPECT_FALSE(game.Shows("Offline"));
    }
}

TEST(Settings, SwitchesLastUntilTheNextStart) {
    platform::HeadlessOptions device;
    {
        Screens game;
        // Taken before the switches are touched: it is a handle to the storage, so what this game
        // saves later is there for the second one.
        device.data = game.Device().data;
        game.Click("SettingsButton");
        game.Run(0.4f);
        game.Click("SoundSwitch");
        game.Click("VibrationSwitch");
        // The second click turns vibration back on, so the next start must show one switch off and
        // the other on.
        game.Click("VibrationSwitch");
        EXPECT_FALSE(AudioManager::IsAudioEnable());
    }
    Screens game({}, std::nullopt, device);
    game.Click("SettingsButton");
    game.Run(0.4f);
    EXPECT_FALSE(AudioManager::IsAudioEnable());
    EXPECT_TRUE(game.Shows("SoundSwitch/Switch/Off") && game.Shows("VibrationSwitch/Switch/On"));
    EXPECT_FALSE(game.Shows("SoundSwitch/Switch/On") || game.Shows("VibrationSwitch/Switch/Off"));

    game.Click("PrivacyButton");
    game.Run(1);
    EXPECT_FALSE(support::ReachablePoint(*engine::FindObject("SoundSwitch")));
}

TEST(Settings, ReopenedWhileClosingTheyStayOpen) {
    Screens game;
    game.Click("SettingsButton");
    game.Run(0.4f);
    game.Click("CloseSettings");
    // Presses the button directly, because game.Click would first wait until it can be pressed,
    // and the closing might be over by then.
    engine::FindObject("SettingsButton")->GetComponent<engine::Button>()->Click();
    game.Run(1);
    EXPECT_EQ(game.CurrentState(), State::SETTINGS);

    game.Click("CloseSettings");
    EXPECT_TRUE(game.Reaches(State::MENU));
    EXPECT_FALSE(game.Shows("Settings"));
}

}  // namespace

}  // namespace screens
