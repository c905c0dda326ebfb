#include "game/screens/Screens.h"
#include "meta/screens/AdAudioController.h"
#include "presentation/audio/AudioManager.h"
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
        EXPECT_EQ(slot->LocalScale().x > 1, numbers.back() == "8");
        EXPECT_EQ(slot->Find("Bonus")->ActiveSelf(), numbers.back() == "10");
    }
    EXPECT_THAT(numbers, ElementsAre("6", "7", "8", "9", "10"));
}

TEST(Menu, TheBarIsBuiltAgainOnlyWhenALevelIsOver) {
    Screens game;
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
    const auto gauge = engine::FindObject("Bar/Gauge/Fill")->GetComponent<engine::Image>();
    EXPECT_THAT(gauge->FillAmount(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    game.PlayUntil(State::WIN);
    EXPECT_GT(gauge->FillAmount(), 0.95f);
    EXPECT_FALSE(game.Shows("Bar/Gauge"));

    game.Click("CollectButton");
    ASSERT_TRUE(game.Reaches(State::MENU));
    game.Drag({540, 900}, {600, 900});
    game.Run(0.1f);
    EXPECT_TRUE(game.Shows("Bar/Gauge"));
    EXPECT_LT(gauge->FillAmount(), 0.1f);
}

TEST(Menu, TheFirstLevelHasNoShopAndGetsItsCountersBackAfterARetry) {
    Screens game({}, 1);
    game.Lose();
    game.Click("RetryButton");
    ASSERT_TRUE(game.RunUntil([] { return Screens::Shows("CoinCounter"); }, 20));
    EXPECT_TRUE(game.Shows("SettingsButton"));
    EXPECT_FALSE(game.Shows("ShopButton"));
}

TEST(Menu, TheAudioLogoComesEverySecondLevelFromTheFifth) {
    Screens game;
    for (int level = 0; level < 9; ++level) {
        EXPECT_EQ(AdAudioController::Instance()->IsLogoLevel(level), level == 4 || level == 6 || level == 8) << level;
    }
}

TEST(Menu, OfflineWithoutAnAdBlocksOnlyWhereTheSwitchIsOn) {
    for (const bool isOn : {false, true}) {
        Screens game({{"connexion", isOn}});
        game.AllowInterstitials();
        game.Lose();
        game.Click("RetryButton");
        auto& network = engine::System<standins::NetworkStandIn>();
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
        device.data = game.Device().data;
        game.Click("SettingsButton");
        game.Run(0.4f);
        game.Click("SoundSwitch");
        game.Click("VibrationSwitch");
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
    engine::FindObject("SettingsButton")->GetComponent<engine::Button>()->Click();
    game.Run(1);
    EXPECT_EQ(game.CurrentState(), State::SETTINGS);

    game.Click("CloseSettings");
    EXPECT_TRUE(game.Reaches(State::MENU));
    EXPECT_FALSE(game.Shows("Settings"));
}

}  // namespace

}  // namespace screens
