#include <gmock/gmock.h>

#include "core/controls/SimpleGameControls.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scenes.h"
#include "services/ads/AdManager.h"
#include "services/toolkit/MobileToolkitManager.h"
#include "standins/DeviceStandIns.h"
#include "standins/GameAnalyticsStandIn.h"
#include "support/Game.h"

namespace {

using State = support::Game::State;
using Tarnwell::MobileToolkit::MobileToolkitManager;
using Tarnwell::MobileToolkit::Ads::AdManager;
using Tarnwell::MobileToolkit::Ads::AdType;

bool IsInGameScene() {
    return engine::Scenes::ActiveName() == "game";
}

TEST(Launch, TheFirstAsksForConsentAndTheSecondGoesStraightToTheGame) {
    std::shared_ptr<engine::Storage> data;
    {
        // The scope ends the first game before the second starts; the shared pointer keeps its
        // storage alive, and with it the consent given.
        support::Game first;
        data = first.Device().data;
        first.LoadScene("scenes/loading");
        // Six seconds without a tap must not reach the game, which shows that the loading waits
        // for consent.
        EXPECT_FALSE(first.RunUntil(IsInGameScene, 6));
        support::Tap(first, "Agree");
        support::Tap(first, "Accept");
        ASSERT_TRUE(first.RunUntil(IsInGameScene));

        const auto& loadables = MobileToolkitManager::Instance()->m_Loadables;
        ASSERT_EQ(loadables.size(), 1u);
        EXPECT_EQ(loadables[0]->GetLoadingProgress(), 1);
    }
    support::Game second(player::Style::good, {.data = data});
    second.LoadScene("scenes/loading");
    ASSERT_TRUE(second.RunUntil(IsInGameScene, 4.5f));
    second.Run(1);
    EXPECT_EQ(second.CurrentState(), State::MENU);
    EXPECT_TRUE(AdManager::IsBannerVisible());
}

TEST(Launch, EachMoveOfAFingerReachesTheControlsOnce) {
    support::Game game;
    game.session.Boot(2);
    std::vector<engine::Vec2> deltas;
    Tarnwell::Controls::SimpleGameControls::OnMove.Subscribe(
        engine::ApplicationLifetime(), [&](engine::Vec2, engine::Vec2 delta) { deltas.push_back(delta); });
    game.Press({540, 900});
    game.MoveTo({570, 900});
    game.MoveTo({570, 940});
    game.Release();
    // The press itself reports no move, and each delta counts from the finger's previous place:
    // 570 - 540 = 30, then 940 - 900 = 40.
    EXPECT_THAT(deltas, testing::ElementsAre(engine::Vec2(30, 0), engine::Vec2(0, 40)));
}

TEST(Launch, ALevelCanBeWonWithNoNetwork) {
    support::Game game;
    engine::System<standins::NetworkStandIn>().m_Condition = standins::Condition::Offline;
    game.session.Boot(5);
    game.PlayUntil(State::WIN);
    game.PlayUntil(State::MENU);

    const auto& analytics = engine::System<standins::GameAnalyticsStandIn>();
    EXPECT_EQ(analytics.m_Calls.Count("Progression Complete level_"), 1);
    // The completion is recorded once, yet nothing is delivered while offline.
    EXPECT_EQ(analytics.m_Delivered.Count(), 0);
}

TEST(Launch, TheGameIsSilentDuringAFullScreenAd) {
    support::Game game;
    game.session.Boot(1);
    const auto mixer = engine::LoadAsset<engine::AudioMixer>("assets/audio/mixer");
    // Read before the ad, so the last check proves that the earlier volume returns.
    const auto volume = mixer->GetFloat("MainVolume");

    ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
    game.Run(1);
    EXPECT_EQ(mixer->GetFloat("MainVolume"), engine::AudioMixer::SILENCE);
    game.Run(2.5f);
    EXPECT_EQ(mixer->GetFloat("MainVolume"), volume);
}

}  // namespace
