/*
 * Plays a small game made of buttons to test the level and runner templates from outside. Taps
 * call HostGame through the scene's onClick lists, the game changes its state, and HostScreens
 * shows the screen that belongs to it. Levels, analytics, ratings, ads and the leaderboard are
 * then judged by the record, the delivered events and the objects found in the scene. The fixture
 * launches the app in its constructor, and a test may launch it again on the same device data.
 */
#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "core/controls/ControlManager.h"
#include "engine/storage/Preferences.h"
#include "meta/templates/RunnerTemplate.h"
#include "meta/templates/Skins.h"
#include "presentation/tweening/DOTweener.h"
#include "standins/Recorders.h"
#include "support/Ui.h"

namespace Tarnwell::Templates {
namespace {

using namespace testing;
using Core::State;
using engine::FindObject;

class HostData final : public Runner::BaseData_Runner {};

class HostDataManager final : public Runner::BaseDataManager_Runner {
    void LoadData() override { Core::Save::Load<HostData>(); }
};

// Enters the menu as soon as it starts, so the Menu screen is the first one up.
class HostGame final : public Runner::BaseGameManager_Runner {
    void Start() override { InMenu(); }
};

class Screen final : public Core::BaseCanvas {};

// Takes two seconds to open, which leaves time to look at a screen that is halfway there.
class SlowScreen final : public Core::BaseCanvas {
    engine::Routine _Show() override { co_await engine::Seconds(2); }
};

class HostScreens final : public Runner::BaseInterfaceManager_Runner {
    void Load(State state) override {
        // Pairs each state with its screen. One pass shows the match and hides the others; a state
        // that is not in the table hides all four.
        const std::pair<State, engine::Ref<Core::BaseCanvas>> table[] = {{State::MENU, m_CNV_MENU},
                                                                         {State::INGAME, m_CNV_INGAME},
                                                                         {State::WIN, m_CNV_WIN},
                                                                         {State::LOSE, m_CNV_LOSE}};
        for (const auto& [shownIn, screen] : table) shownIn == state ? screen->Show() : screen->Hide();
    }
};

void RegisterHost(engine::Registry& registry) {
    RegisterShipped(registry);
    // Create of the data manager has to come before that of the game, whatever order they have in
    // the scene.
    registry.Add<HostDataManager>().Before<HostGame>(engine::Hook::Create);
    registry.Add<HostGame>();
    registry.Add<HostScreens>();
    registry.Add<Screen>();
    registry.Add<SlowScreen>();
}

constexpr const char* SCENE = R"(
children:
  - {name: Toolkit, base: gallery/common/toolkit}
  - {name: Localization, base: templates/localization}
  - name: Host
    HostDataManager:
    HostGame:
    HapticsManager:
    ControlsManager:
    AdDisplayer:
    BaseRateTheApp_Level: {m_StateToShowRatePopup: WIN, m_RateLevel: 2}
  - name: Leaderboard
    base: templates/screens/leaderboard
    overrides: {//Window: {LeaderboardController: {m_TilePlayer: gallery/leaderboard/player_tile}}}
  - name: Screens
    HostScreens: {m_CNV_MENU: ./Menu, m_CNV_INGAME: ./InGame, m_CNV_WIN: ./Won, m_CNV_LOSE: ./Lost}
    children:
      - name: Menu
        Screen:
        LeaderboardButton: {m_LeaderboardPopup: /Leaderboard, m_Root: ./Ranks, m_LevelBeforeToShow: 1}
        children:
          - {name: Play, base: templates/ui/button, Button: {onClick: [HostGame.InGame]}}
          - {name: Ranks, base: templates/ui/button, position: [0, 300, 0], Button: {onClick: [LeaderboardButton.OpenLeaderboard]}}
      - name: InGame
        Screen:
        children:
          - {name: Win, base: templates/ui/button, Button: {onClick: [HostGame.Win]}}
          - {name: Lose, base: templates/ui/button, position: [0, 300, 0], Button: {onClick: [HostGame.Lose]}}
      - name: Won
        Screen:
        children: [{name: Next, base: templates/ui/button, Button: {onClick: [HostGame.InMenu, AdDisplayer.RequestAd]}}]
      - name: Lost
        Screen:
        children: [{name: Retry, base: templates/ui/button, Button: {onClick: [HostGame.InMenu]}}]
      - {name: Slow, active: false, SlowScreen: }
)";

/// A runner game of buttons, built on the level and runner templates.
class LevelHost : public Test {
protected:
    LevelHost() { Launch(); }

    // Options are taken by value, so device data passed in from the running app is already held
    // here when reset ends that app.
    void Launch(platform::HeadlessOptions options = {}) {
        app.reset();
        app.emplace(RegisterHost, std::move(options));
        engine::App().SetDrawsFrames(false);
        app->AddFile("scenes/host.yaml", SCENE);
        app->LoadScene("scenes/host");
        // Two seconds pass before a test begins, which puts the start of the scene behind it.
        app->Run(2);
    }
    void Tap(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            support::Tap(*app, button);
            // Each tap is followed by 0.4 s, so a check after Tap sees the game that much later
            // and not in the frame of the tap.
            app->Run(0.4f);
        }
    }
    // Returns a reference, so tests can set the level by assignment. The instance is looked up on
    // every call and therefore follows a relaunch.
    static int& Level() { return HostData::Instance().Level; }
    static bool IsLocked() { return Controls::ControlManager::Instance().Locked(); }

    // Optional so that a test can end one app and start the next within its own body.
    std::optional<support::TestApp> app;
};

TEST_F(LevelHost, AWinRaisesTheLevelAfterItsStateAndALossDoesNot) {
    const auto game = HostGame::Instance();
    std::vector<std::string> heard;
    // Notes the level at the moment of each event, which is what shows the order of raise and
    // callback.
    const auto note = [&](std::string what) { heard.push_back(fmt::format("{} {}", what, Level())); };
    game->OnStateChanged.Subscribe(game, [&](State state) { note(engine::EnumName(state)); });
    game->OnWin.Subscribe(game, [&] { note("won"); });
    game->OnLose.Subscribe(game, [&] { note("lost"); });
    auto& analytics = engine::System<standins::CustomEventsStandIn>().m_Delivered;
    // Drops what the launch delivered, so the lines below come from the taps alone.
    analytics.Clear();

    Tap({"Play", "Lose", "Retry", "Play"});
    EXPECT_TRUE(game->CanPlay());
    Tap({"Win"});
    EXPECT_TRUE(game->HasWon());
    EXPECT_FALSE(game->CanPlay());
    // The level is still 0 when the WIN state is announced and 1 when OnWin fires, so the raise
    // lies between the two. After the loss it stays 0.
    EXPECT_THAT(heard, ElementsAre("INGAME 0", "LOSE 0", "lost 0", "MENU 0", "INGAME 0", "WIN 0", "won 1"));
    EXPECT_THAT(analytics.Lines(),
                ElementsAre(HasSubstr("start"), HasSubstr("fail"), HasSubstr("start"), HasSubstr("success")));
}

TEST_F(LevelHost, TheRecordIsStoredOnPauseAndNotOnResume) {
    Level() = 7;
    app->SetFocus(false);
    Level() = 8;
    app->SetFocus(true);
    // Losing the focus stored level 7. The 8 was set while in the background and regaining the
    // focus did not write it.
    EXPECT_THAT(engine::Prefs().GetString("SAVE"), ContainsRegex("<HostData.*<Version>.*<Sounds>true.*<Level>7<"));
}

TEST_F(LevelHost, ItAsksForARatingAtItsLevelUnlessItStartedThere) {
    // m_RateLevel is 2: this win leads from level 0 to 1 and asks nothing, and the next one leads
    // from 1 to 2 and opens the dialog.
    Tap({"Play", "Win"});
    EXPECT_FALSE(FindObject("RateDialog"));
    Tap({"Next", "Play", "Win"});
    EXPECT_TRUE(FindObject("RateDialog"));

    Level() = 1;
    // The new session begins at level 1. The same step from 1 to 2 now brings no dialog.
    Launch({.data = app->Device().data});
    Tap({"Play", "Win"});
    EXPECT_EQ(Level(), 2);
    EXPECT_FALSE(FindObject("RateDialog"));
}

TEST_F(LevelHost, AnInterstitialFollowsNextFromTheThirdLevelWithInputHeld) {
    Tap({"Play", "Win", "Next"});
    EXPECT_FALSE(IsLocked());

    // Winning from here makes the level 3, whereas the first round ended at 1 and left the input
    // free.
    Level() = 2;
    Tap({"Play", "Win", "Next"});
    // Only 0.4 s have passed since Next. The menu is already there, but its Play button cannot be
    // reached until the ad is up.
    EXPECT_TRUE(IsLocked());
    EXPECT_FALSE(support::ReachablePoint(*FindObject("Play")));
    app->Run(1);
    EXPECT_TRUE(FindObject("InterstitialAd"));
    EXPECT_FALSE(IsLocked());
}

TEST_F(LevelHost, TheLeaderboardButtonAppearsAtItsLevel) {
    EXPECT_FALSE(FindObject("Ranks"));
    // The button was missing at level 0. One win makes the level 1, which is its
    // m_LevelBeforeToShow, and the tap then opens the ranking.
    Tap({"Play", "Win", "Next", "Ranks"});
    EXPECT_TRUE(FindObject("Ranking"));
    Tap({"CloseRanking"});
    EXPECT_FALSE(FindObject("Ranking"));
}

TEST_F(LevelHost, AnOpeningScreenLocksInputAndDropsAHide) {
    const auto screen = FindObject("Slow")->GetComponent<SlowScreen>();
    EXPECT_FALSE(screen->_Shown());
    screen->Show();
    app->Run(1);
    // Comes one second into an opening of two. At 2.1 s the screen is shown all the same, so the
    // call was dropped and not put off.
    screen->Hide();
    EXPECT_TRUE(IsLocked());
    app->Run(1.1f);
    EXPECT_TRUE(screen->_Shown());
    EXPECT_FALSE(IsLocked());
}

TEST_F(LevelHost, OnlyAScreenThatBroadcastsStartsAndStopsTheTweensUnderIt) {
    for (const bool broadcasts : {false, true}) {
        engine::SceneObject& screen = app->Spawn(fmt::format(
            "{{Screen: {{m_BroadcastMessages: {}}}, children: [{{name: Pop, DOTweener: {{m_AnimationType: Scale,"
            " m_AutoStart: OnShow, m_AutoStop: OnHide, m_Duration: 2}}}}]}}",
            broadcasts));
        // The lookup goes by name, so the object of the first pass must be gone before the second;
        // hence DestroyNow at the end of the loop.
        const auto& tweener = *FindObject("Pop")->GetComponent<DOTweeners::DOTweener>();
        screen.GetComponent<Screen>()->Show();
        // The tween lasts 2 s, so after 0.5 s it can only be idle if it was not started.
        app->Run(0.5f);
        EXPECT_EQ(tweener.IsPlaying(), broadcasts);
        screen.GetComponent<Screen>()->Hide();
        app->Step();
        EXPECT_FALSE(tweener.IsPlaying());
        engine::DestroyNow(screen);
    }
}

TEST_F(LevelHost, AChestRewardUnlocksItsSkinOnce) {
    // Both assets have to exist before the SkinManager and the reward refer to them by path.
    app->AddFile("assets/skin.yaml", "{type: Skin, m_ID: 7, m_UnlockMethod: ChestRoom}");
    app->AddFile("assets/reward.yaml", "{type: SkinChestRoomReward, m_Skin: assets/skin}");
    const auto skins = app->Spawn("SkinManager: {m_SkinList: [assets/skin]}").GetComponent<Core::SkinManager>();
    std::vector<int> unlocked;
    skins->OnSkinUnlocked.Subscribe(skins, [&](int id) { unlocked.push_back(id); });
    EXPECT_EQ(skins->GetRandomLockedSkin(Core::SkinUnlockMethod::ChestRoom)->GetDisplayedIndex(), 7);

    // The second claim meets a skin that is already unlocked and raises no event.
    for (int claim = 0; claim < 2; ++claim) engine::LoadAsset<Core::BaseChestRoomReward>("assets/reward")->Claim();
    // The event carries 207, not the 7 that GetDisplayedIndex gives for the same skin.
    EXPECT_THAT(unlocked, ElementsAre(207));
    EXPECT_FALSE(skins->GetRandomLockedSkin(Core::SkinUnlockMethod::ChestRoom));
}

}  // namespace
}  // namespace Tarnwell::Templates
