/*
 * Ends levels by winning or losing and checks what the result screens pay, show and save on the
 * way back to the menu. A win can pass through the ranking, a payout with an optional video, an ad
 * and the next level's brick; a loss offers a retry or a skip. Tests take the coins before
 * pressing and compare them once the menu is reached, because payouts land over time. Buttons are
 * often pressed twice, to show that a payout, ad or skip happens once.
 */
#include "engine/ui/Canvas.h"
#include "game/screens/Screens.h"
#include "meta/currency/CurrenciesManager.h"
#include "presentation/tweening/DOTweener.h"
#include "run/elements/Key.h"
#include "run/level/LevelManager.h"
#include "services/ads/FullScreenAds.h"

namespace screens {
namespace {

// Reads the label that the player sees, so it needs the win screen to be open; std::stoi throws if
// the label holds no number.
int Score() {
    return std::stoi(support::TextOf("Performance/Score/Value"));
}

bool ShowsInterstitial() {
    return Screens::Shows("InterstitialAd");
}

TEST(Win, AWholeLevelPaysItsScoreOnceAndLeadsThroughTheAdToTheNext) {
    Screens game;
    game.AllowInterstitials();
    game.PlayUntil(State::WIN);
    game.Run(0.5f);
    // Summed before the button is pressed. A payout made twice by the double click would exceed
    // it.
    const int expected = game.Saved().coins + Score();
    EXPECT_EQ(Score(), LevelManager::Instance()->GetTotalGemCollected());
    // With a score of 0, paying once and paying twice would look the same.
    EXPECT_GT(Score(), 0);

    game.DoubleClick("CollectButton");
    // The ad has to appear while the win screen is still up; the menu comes after it.
    ASSERT_TRUE(game.RunUntil(ShowsInterstitial));
    EXPECT_EQ(game.CurrentState(), State::WIN);
    ASSERT_TRUE(game.Reaches(State::MENU));
    EXPECT_EQ(game.Saved().coins, expected);
    EXPECT_EQ(support::TextOf("CoinCounter/Label"), std::to_string(expected));
    // A fresh game starts one below PLAIN_LEVEL, so this is one level further.
    EXPECT_EQ(game.Saved().level, Screens::PLAIN_LEVEL);
    EXPECT_TRUE(game.Shows("ShopButton"));
}

TEST(Win, ABonusLevelPaysItsDiamonds) {
    Screens game({}, 15);
    game.Win();
    EXPECT_EQ(Score(), LevelManager::Instance()->DiamondRecloltedCount());
}

TEST(Win, ItsOwnAdComesBeforeTheMenu) {
    Screens game;
    game.AllowInterstitials();
    Library::Instance()->m_AdAfterNextButton = false;
    // In this mode the ad comes by its own delay, not by the button. The delay is long enough for
    // the press to come first, and the game has to stay on the win screen for it.
    Library::Instance()->m_ShowAdsDelay = 4;
    game.Win();
    game.Click("CollectButton");
    game.Run(2.5f);
    EXPECT_EQ(game.CurrentState(), State::WIN);
    ASSERT_TRUE(game.Reaches(State::MENU));
    EXPECT_TRUE(ShowsInterstitial());
}

TEST(Win, NothingWaitsForAnAdThatPacingRefused) {
    Screens game;
    Library::Instance()->m_AdAfterNextButton = false;
    Library::Instance()->m_ShowAdsDelay = 0.1f;
    game.Win();
    // Allowed only after the win, when the short delay has already led to a refusal. The button
    // must not wait for that ad, although a new one would now be possible.
    game.AllowInterstitials();
    game.Click("CollectButton");
    EXPECT_TRUE(game.Reaches(State::MENU));
    EXPECT_FALSE(ShowsInterstitial());
}

TEST(Win, TheVideoPaysWhatTheArrowPointedAt) {
    Screens game({{"rewardarrow", true}});
    game.Win();
    const int before = game.Saved().coins;
    const int score = Score();
    EXPECT_FALSE(game.Shows("FixedMultiplyButton"));

    game.Click("MultiplyButton");
    game.AbandonVideo();
    std::set<std::string> offers;
    // A hundred frames of the swinging arrow, gathered in a sorted set without duplicates: it must
    // pass over all three offers and no others.
    for (int frame = 0; frame < 100; ++frame, game.Step()) offers.insert(support::TextOf("MultiplyButton/Label"));
    EXPECT_THAT(offers, testing::ElementsAre("GET X2", "GET X3", "GET X5"));
    // The abandoned video has paid nothing, and the arrow still swings.
    EXPECT_EQ(game.Saved().coins, before);

    game.DoubleClick("MultiplyButton");
    // Read after the press, which fixes the offer. The last character is the factor: "GET X3"
    // gives '3' - '0' = 3, which works for a single digit.
    const int multiplier = support::TextOf("MultiplyButton/Label").back() - '0';
    EXPECT_EQ(support::TextOf("MultiplyButton/Gain"), CoinsText(multiplier * score));
    game.WatchVideo();
    ASSERT_TRUE(game.Reaches(State::MENU));
    // The multiple replaces the plain payout and is not added to it: a score of 40 at X3 pays 120,
    // not 160.
    EXPECT_EQ(game.Saved().coins, before + multiplier * score);
}

TEST(Win, TheArrowOffersTheZoneItPointsAtOnEitherSide) {
    Screens game({{"rewardarrow", true}});
    game.Win();
    engine::SceneObject& arrow = *engine::FindObject("Arrow");
    // The tween would otherwise turn the arrow away from the angles set below.
    arrow.GetComponent<Tarnwell::DOTweeners::DOTweener>()->Pause();
    // Beyond the last zone the offer stays as it was.
    const std::pair<float, std::string> angleAndOffer[] = {{10, "GET X5"},  {300, "GET X2"}, {80, "GET X2"},
                                                           {350, "GET X5"}, {30, "GET X3"},  {280, "GET X3"}};
    // The order of the pairs matters. 350 stands for -10 and mirrors 10; 280 stands for -80,
    // beyond the last zone, and shows X3 only because 30 came just before it.
    for (const auto& [angle, offer] : angleAndOffer) {
        arrow.SetLocalEulerAngles({0, 0, angle});
        game.Step();
        EXPECT_EQ(support::TextOf("MultiplyButton/Label"), offer) << angle;
    }
}

TEST(Win, WithoutTheArrowTheVideoPaysAFixedMultiple) {
    Screens game({{"rewardarrow", false}});
    game.Win();
    // Three times the score in all, counted from before the abandoned video, which must add
    // nothing and leave the button usable.
    const int expected = game.Saved().coins + 3 * Score();
    EXPECT_FALSE(game.Shows("Arrow"));
    game.Click("FixedMultiplyButton");
    game.AbandonVideo();
    game.Click("FixedMultiplyButton");
    game.WatchVideo();
    ASSERT_TRUE(game.Reaches(State::MENU));
    EXPECT_EQ(game.Saved().coins, expected);
}

TEST(Win, ThePayoutWaitsUnseenUntilTheRankingIsClosedWhileItsNeedleSwingsOn) {
    Screens game({{"metaranking", true}, {"rewardarrow", true}});
    game.Win();
    // The angle is read from the object itself, as the needle must keep turning while the ranking
    // hides the payout.
    const auto needle = [] { return engine::FindObject("Arrow")->LocalEulerAngles().z; };
    const float before = needle();
    game.Run(0.4f);
    EXPECT_FALSE(game.Shows("CollectButton"));
    EXPECT_NE(needle(), before);

    game.Click("CloseRanking");
    game.Run(0.4f);
    EXPECT_TRUE(game.Shows("CollectButton"));
}

TEST(Win, PresentsTheNextLevelsBrickFromTheListInUse) {
    for (const bool pool : {false, true}) {
        Screens game({{"pool", pool}}, 3);
        game.Win();
        game.Click("CollectButton");
        game.Run(3);
        // The brick is still part of the win: the menu waits for NextButton.
        EXPECT_EQ(game.CurrentState(), State::WIN);
        EXPECT_EQ(engine::FindObject("Window/Picture")->GetComponent<engine::Image>()->GetSprite()->Name(),
                  pool ? "pool" : "bumper");
        game.Click("NextButton");
        EXPECT_TRUE(game.Reaches(State::MENU));
    }
}

TEST(Lose, RetryShowsOneAdAndKeepsTheLevelInBothAdModes) {
    for (const bool adAfterNext : {false, true}) {
        Screens game;
        Library::Instance()->m_AdAfterNextButton = adAfterNext;
        game.AllowInterstitials();
        game.Lose();
        game.DoubleClick("RetryButton");
        ASSERT_TRUE(game.RunUntil(ShowsInterstitial));
        EXPECT_EQ(game.CurrentState(), State::LOSE);
        ASSERT_TRUE(game.Reaches(State::MENU));
        // The double click must not leave a second ad waiting over the menu.
        EXPECT_FALSE(ShowsInterstitial());
        // A retry repeats the level, so the saved number stays where a fresh game starts.
        EXPECT_EQ(game.Saved().level, Screens::PLAIN_LEVEL - 1);
    }
}

TEST(Lose, OnlyAWholeVideoSkipsTheLevelInBothAdModes) {
    for (const bool adAfterNext : {false, true}) {
        Screens game;
        Library::Instance()->m_AdAfterNextButton = adAfterNext;
        game.AllowInterstitials();
        game.Lose();
        game.Click("SkipButton");
        game.AbandonVideo();
        EXPECT_EQ(game.CurrentState(), State::LOSE);

        game.DoubleClick("SkipButton");
        game.WatchVideo();
        ASSERT_TRUE(game.Reaches(State::MENU));
        // One level further, not two, despite the double click.
        EXPECT_EQ(game.Saved().level, Screens::PLAIN_LEVEL);
    }
}

// A new player must learn what lost the level, from a face of its own colour, over the dimmed run.
TEST(Lose, SaysWhatLostTheLevel) {
    // The third case loses without a cause and expects no reason on the card at all.
    for (const auto& [cause, words] :
         {std::pair(LoseCause::Hole, "hole"), {LoseCause::Pool, "pool"}, {LoseCause::None, ""}}) {
        SCOPED_TRACE(words);
        Screens game;
        game.StartRun();
        CharacterModel& runner = support::Game::Runner();
        // Gives the runner a known colour, which the face on the card must repeat.
        runner.SetColor(GameplayColors::Yellow, true);
        switch (cause) {
            case LoseCause::Hole:
                runner.TriggerFall();
                break;
            case LoseCause::Pool:
                // Returns whether the runner was lost to the water, so a refusal stops the test
                // here instead of at the wait below.
                ASSERT_TRUE(runner.OnHeadIsInsideWater());
                break;
            case LoseCause::None:
                GameManager::Instance()->Lose();
                break;
        }
        ASSERT_TRUE(game.RunUntil([] { return Screens::Shows("RetryButton"); }, 4));

        EXPECT_EQ(Screens::Shows("Card/Reason"), cause != LoseCause::None);
        if (cause != LoseCause::None) {
            EXPECT_THAT(support::TextOf("Card/Reason"), testing::HasSubstr(words));
        }
        EXPECT_EQ(engine::FindObject("Card/Face/Body")->GetComponent<engine::Image>()->GetColor(),
                  Library::Instance()->GetMainColorByGameplayColor(GameplayColors::Yellow));
        const auto canvases = engine::System<engine::Canvases>().InDrawOrder();
        // Gives a canvas's place in the drawing order; an earlier place lies underneath, so the
        // ring count must come before the lose screen that dims it.
        const auto drawn = [&](std::string_view name) {
            return std::ranges::find(canvases, engine::FindObject(name)->GetComponent<engine::Canvas>().Get());
        };
        EXPECT_LT(drawn("RingCountScreen"), drawn("Interface/Lose"));  // dimmed with the run
    }
}

TEST(Currencies, AKeyTakenJustBeforeALossStillCounts) {
    Screens game;
    game.StartRun();
    // The loss follows at once, while the key is still on its way to the counter.
    Key::OnRecoverKey.Raise({0, 1, 60});
    GameManager::Instance()->Lose();
    game.Run(2);
    game.Click("RetryButton");
    ASSERT_TRUE(game.Reaches(State::MENU));
    EXPECT_EQ(support::TextOf("KeyCounter/Label"), "1/3");
}

TEST(Currencies, TheyCountAsTheyLandAndQuittingLandsThem) {
    platform::HeadlessOptions device;
    {
        Screens game;
        device.data = game.Device().data;
        GameManager::SetKeyCount(1);
        CurrenciesManager::Instance()->CoinManager().InstantiateCurrency(1001, CoinManager::SpawnCoinType::Huge, false);
        ASSERT_TRUE(game.RunUntil([] { return Screens::Saved().coins > 0; }));
        // Some coins have landed but not all, so the count is caught midway.
        EXPECT_LT(game.Saved().coins, 1001);
        Key::OnRecoverKey.Raise({0, 1, 60});
        // The second key is raised but not yet counted. The scope then ends the game with coins
        // and key under way.
        EXPECT_EQ(game.Saved().KeyCount, 1);
    }
    Screens game({}, std::nullopt, device);
    // The restarted game must have all of them: 1001 coins, and the key that was saved plus the
    // one in flight.
    EXPECT_EQ(support::TextOf("CoinCounter/Label"), "1001");
    EXPECT_EQ(support::TextOf("KeyCounter/Label"), "2/3");
    EXPECT_EQ(game.Saved().level + 1, Screens::PLAIN_LEVEL);
}

}  // namespace

}  // namespace screens
