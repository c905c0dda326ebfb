/*
 * Plays the template demo scenes from start to finish through taps, drags and rewarded videos, and
 * checks the saved record, the labels and the events sent. Demo opens a scene in a fresh app and
 * offers the shared helpers; ShopDemo and WheelDemo open their own scene before each test body
 * runs. Progress lives in the BaseData singleton, and a test plays a restart by opening the scene
 * again with the data of the previous device.
 */
#include <set>

#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "core/controls/ControlManager.h"
#include "core/haptics/HapticsManager.h"
#include "devtools/template_demos/DEMO_LeaderboardPlayer.h"
#include "devtools/template_demos/ShopDemo.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/fortune_wheel/FortuneWheelScreen.h"
#include "meta/leaderboard/TileDisplayer.h"
#include "meta/templates/SettingsSliderButton.h"
#include "meta/templates/Skins.h"
#include "standins/Recorders.h"
#include "support/Ui.h"

namespace Tarnwell {
namespace {

using namespace Templates::Core;
using namespace testing;
using engine::FindObject;
using engine::Vec2;
using support::ShownTexts;

class Demo : public Test {
protected:
    void Open(std::string_view scene, platform::HeadlessOptions options = {}) {
        // The caller has already taken any saved data out of the old app into the options, so it
        // outlives this teardown.
        app.reset();
        app.emplace(RegisterShipped, std::move(options));
        engine::App().SetDrawsFrames(false);
        app->LoadScene(scene);
        app->Run(2);
    }
    /// Taps, and lets the screens settle.
    void Tap(std::string_view name, float seconds = 0.4f) {
        support::Tap(*app, name);
        app->Run(seconds);
    }
    void WatchVideo(std::string_view button) {
        Tap(button);
        // A failed assertion returns from this helper only; the calling test carries on.
        ASSERT_TRUE(FindObject("RewardedAd"));
        app->Run(5);
    }
    static BaseData& Record() { return BaseData::Instance(); }
    static engine::Label& LabelOf(std::string_view path) { return *FindObject(path)->GetComponent<engine::Label>(); }

    std::optional<support::TestApp> app;
};

class ShopDemo : public Demo {
protected:
    ShopDemo() { Open("gallery/shop"); }

    static bool ShowsSilhouette() {
        return FindObject("Turntable")->GetComponentInChildren<engine::Renderer>()->SharedMaterial()->Name() ==
               "silhouette";
    }
    static int Sent(std::string_view event) {
        return engine::System<standins::CustomEventsStandIn>().m_Delivered.Count(event);
    }
};

TEST_F(ShopDemo, ANewPlayerGetsASkinEarnsCoinsAndKeepsThem) {
    EXPECT_THAT(Record().UnlockedSkins, ElementsAre(100));
    EXPECT_EQ(Record().CurrentSkinId, 100);
    EXPECT_FALSE(FindObject("Dot"));

    Tap("Play");
    Tap("Earn", 2);
    EXPECT_EQ(LabelOf("Counter/Label").Text(), "250");
    Tap("Back");
    // The dot was absent without coins and appears now that 250 cover the first price.
    EXPECT_TRUE(FindObject("Dot"));
    // Unlocked out of numerical order, so that the check after the restart also shows that the
    // list keeps the order of unlocking.
    SkinManager::Instance()->GetSkin(202)->Unlock();
    SkinManager::Instance()->GetSkin(103)->Unlock();

    Open("gallery/shop", {.data = app->Device().data});
    EXPECT_EQ(Record().Coins, 250);
    EXPECT_THAT(Record().UnlockedSkins, ElementsAre(100, 202, 103));
}

TEST_F(ShopDemo, BuyingAtRandomEndsWithEverythingOwned) {
    Tap("OpenShop");
    Tap("Buy");
    EXPECT_THAT(ShownTexts(), Contains("Not enough currency"));
    // The price changes colour while the balance is too small, and turns white again as soon as
    // the coins arrive below.
    EXPECT_NE(LabelOf("Price").GetColor(), engine::WHITE);
    EXPECT_THAT(support::ClippedLabels(), IsEmpty());

    // The prices of the five skins still missing, 4000 in all, so the balance must come out at
    // exactly zero after the last purchase.
    BaseDataManager::Instance()->WinCoins(250 + 500 + 750 + 1000 + 1500);
    EXPECT_EQ(LabelOf("Price").GetColor(), engine::WHITE);
    // Counting starts at 2 because a new player already owns skin 100.
    for (std::size_t owned = 2; owned <= 6; ++owned) {
        Tap("Buy");
        // The draw locks the screen; the last skin needs none.
        EXPECT_EQ(!support::ReachablePoint(*FindObject("Buy")), owned < 6);
        app->Run(3.2f);
        ASSERT_EQ(Record().UnlockedSkins.size(), owned);
        // A skin that has just been bought is equipped at once, whichever one the draw picked.
        EXPECT_EQ(Record().CurrentSkinId, Record().UnlockedSkins.back());
        EXPECT_EQ(Sent(fmt::format("Skin_unlocked_id_{}", Record().CurrentSkinId)), 1);
        EXPECT_FALSE(ShowsSilhouette());
    }
    EXPECT_THAT(Record().UnlockedSkins, UnorderedElementsAre(100, 101, 102, 103, 104, 105));
    EXPECT_EQ(Record().Coins, 0);

    Tap("Buy");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"Every skin unlocked!", "ALL YOURS", "0"}));
}

TEST_F(ShopDemo, TheDotAnswersToThePriceOfTheSkinAfterAPurchase) {
    BaseDataManager::Instance()->WinCoins(250 + 300);
    EXPECT_TRUE(FindObject("Dot"));
    Tap("OpenShop");
    Tap("Buy", 3.2f);
    // Of 550 coins 300 are left. That would still cover the old price of 250 but not the next one,
    // so a dot judged by the old price would wrongly stay.
    EXPECT_EQ(Record().Coins, 300);
    EXPECT_FALSE(FindObject("Dot")) << "the next skin costs 500";
}

TEST_F(ShopDemo, OnlyAnUnlockedCellEquips) {
    SkinManager::Instance()->GetSkin(201)->Unlock();
    Tap("OpenShop");
    Tap("Cell 2");
    // A locked cell can be selected and previewed as a silhouette, but the equipped skin stays the
    // same.
    EXPECT_TRUE(FindObject("Cell 2/Selected"));
    EXPECT_TRUE(ShowsSilhouette());
    EXPECT_EQ(Record().CurrentSkinId, 100);

    Tap("ChestTab");
    Tap("Cell 1");
    EXPECT_EQ(Record().CurrentSkinId, 201);
    EXPECT_EQ(Sent("Skin_equipped_id_"), 1);
    EXPECT_FALSE(ShowsSilhouette());
    // The model shown before must be gone when the new one is put on the turntable.
    EXPECT_EQ(FindObject("Turntable")->ChildCount(), 1);

    Tap("MysteryTab");
    EXPECT_THAT(ShownTexts(), Contains("Coming Soon!"));
    Tap("Shop/Close");
    EXPECT_EQ(BaseGameManager::Instance()->CurrentState(), State::MENU);
}

TEST_F(ShopDemo, EachVideoPaysOnce) {
    Tap("OpenShop");
    WatchVideo("Video");
    WatchVideo("Video");
    // Each video is worth 1000, so a reward paid twice would show here.
    EXPECT_EQ(Record().Coins, 2000);
}

TEST_F(ShopDemo, TheSettingsSwitchesAreSavedAndShownAgain) {
    Tap("OpenSettings");
    const float knobWhileOn = FindObject("Vibration/Knob")->Position().x;
    // No settling time, so that the next tap arrives while the knob is still moving.
    Tap("Vibration", 0);
    EXPECT_FALSE(Haptics::HapticsManager::HapticsEnabled());
    Tap("Vibration");  // Ignored while the knob slides.
    EXPECT_GT(FindObject("Vibration/Knob")->Position().x, knobWhileOn + 100);
    Tap("Done");

    Open("gallery/shop", {.data = app->Device().data});
    EXPECT_FALSE(Haptics::HapticsManager::HapticsEnabled());
    Tap("OpenSettings");
    EXPECT_TRUE(FindObject("Sound")->GetComponent<SettingsSliderButton>()->IsOn());
    EXPECT_FALSE(FindObject("Vibration")->GetComponent<SettingsSliderButton>()->IsOn());
    Tap("Privacy", 1);
    EXPECT_FALSE(support::ReachablePoint(*FindObject("Done"))) << "the manage-data panel covers it";
}

TEST_F(ShopDemo, ThePrivacyButtonDoesNothingWithoutTheToolkit) {
    // With this object gone nothing opens over the settings, so the Done button stays within
    // reach.
    engine::DestroyNow(*FindObject("Toolkit"));
    Tap("OpenSettings");
    Tap("Privacy", 1);
    EXPECT_TRUE(support::ReachablePoint(*FindObject("Done")));
}

TEST_F(ShopDemo, EarningHoldsTheBalanceWithinTheGamesLimit) {
    BaseDataManager::Instance()->WinCoins(std::numeric_limits<int>::max());
    // From a balance already at the limit, this sum would overflow an int if it were added before
    // being limited.
    BaseDataManager::Instance()->WinCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(Record().Coins, 1'000'000'000);
    // Spending a negative amount amounts to earning, and must meet the same limit.
    BaseDataManager::Instance()->SpendCoins(-std::numeric_limits<int>::max());
    EXPECT_EQ(Record().Coins, 1'000'000'000);
}

TEST_F(ShopDemo, OverspendingLeavesNothingAndARecordOfAnotherKindIsKeptAside) {
    BaseDataManager::Instance()->SpendCoins(5);
    EXPECT_EQ(Record().Coins, 0);
    EXPECT_TRUE(app->Logged("Did you spend too many?"));

    const std::string foreign = "<Data><coins>77</coins></Data>";
    engine::Prefs().SetString("SAVE", foreign);
    // The stored text has another root element, so loading falls back to an empty record. The
    // original text is kept under a second key, and one error is logged.
    EXPECT_EQ(Save::Load<Shop::Demo::DEMO_ShopData>().Coins, 0);
    EXPECT_EQ(engine::Prefs().GetString("SAVE_DAMAGED"), foreign);
    EXPECT_EQ(app->TakeErrors().size(), 1u);
}

class WheelDemo : public Demo {
protected:
    WheelDemo() { Open("gallery/fortune-wheel"); }

    static FortuneWheel::FortuneWheel& Wheel() { return *engine::FindComponent<FortuneWheel::FortuneWheel>(); }

    /// Drags round the hub by so many degrees a frame, and lets go.
    void Fling(float step) {
        const auto at = [&](int frame) {
            const float angle = step * static_cast<float>(frame) * engine::DEG_TO_RAD;
            return Vec2(Wheel().Object().Position()) + 300.0f * Vec2(std::cos(angle), std::sin(angle));
        };
        app->Press(at(0));
        // Four moves give a total of four steps, so a step of 5 turns the wheel by 20 degrees. The
        // sign of the step sets the direction.
        for (int frame = 1; frame <= 4; ++frame) app->MoveTo(at(frame));
        app->Release();
    }

    int SpinAndCollect(float step) {
        // The prize is measured as a difference, so that a test can spin several times without
        // resetting the balance.
        const int before = Record().Coins;
        Fling(step);
        EXPECT_TRUE(app->RunUntil([] { return static_cast<bool>(FindObject("WheelScreen/Title")); }, 30));
        return Record().Coins - before;
    }

    /// What the eye reads: the number nearest to the tick.
    static int PrizeAtTheTop() {
        // The labels turn with the wheel, so the one with the greatest height in the world is the
        // one at the tick.
        const auto labels = Wheel().Object().GetComponentsInChildren<engine::Label>();
        return std::stoi((*std::ranges::max_element(labels, {}, [](const auto& label) {
                             return label->Object().Position().y;
                         }))->Text());
    }
};

TEST_F(WheelDemo, ASpinPaysTheSlotUnderTheTick) {
    // Enough free spins that the tickets never run out during the loop.
    engine::FindComponent<FortuneWheel::TicketManager>()->SetFreeSpinsCount(99);
    int clearStops = 0;
    for (const float step : {5.0f, -6.3f, 8.1f, -9.9f, 12.2f, 40.0f}) {
        Tap("Free");
        const int prize = SpinAndCollect(step);
        EXPECT_GT(prize, 0);
        // A knob that holds the tick aside may give the neighbour.
        if (FindObject("Tick")->EulerAngles().z != 0) continue;
        ++clearStops;
        EXPECT_EQ(prize, PrizeAtTheTop()) << step;
    }
    // Spins that end with the tick pushed aside are skipped above, so this makes sure that at
    // least two of the six were really compared.
    EXPECT_GE(clearStops, 2);
}

TEST_F(WheelDemo, APrizeIsSavedAsSoonAsItIsPaid) {
    engine::FindComponent<FortuneWheel::TicketManager>()->SetFreeSpinsCount(99);
    Tap("Free");
    ASSERT_GT(SpinAndCollect(12.2f), 0);
    app->Step();
    const engine::Storage& data = *app->Device().data;
    std::string saved;
    // The entries are joined because the test does not depend on which of them holds the record.
    for (const std::string& name : data.List("")) saved += data.Read(name).value();
    EXPECT_THAT(saved, HasSubstr(fmt::format("<Coins>{}</Coins>", Record().Coins)));
}

TEST_F(WheelDemo, AForcedSpinPaysItsSlotEitherWayRound) {
    engine::FindComponent<FortuneWheel::TicketManager>()->SetFreeSpinsCount(99);
    // Three rounds for each of the eight slots. As 3 and 8 share no factor, every slot is spun
    // once backwards and twice forwards: slot 2 comes in rounds 2, 10 and 18, and only 18 is
    // divisible by 3.
    for (int round = 0; round < 24; ++round) {
        const int slot = round % 8;
        Wheel().Cheat(slot);
        Tap("Free");
        const int prize = SpinAndCollect(round % 3 == 0 ? -4.5f : 4.5f);
        EXPECT_EQ(std::to_string(prize), Wheel().Slots()[slot].baseWheelSlotAsset->DisplayText());
        EXPECT_EQ(prize, PrizeAtTheTop());
    }
}

TEST_F(WheelDemo, AWheelOfOneSlotAlwaysPaysAndTheCounterInViewCountsIt) {
    Wheel().SetSlots({Wheel().Slots().back()});
    Tap("Free");
    EXPECT_EQ(SpinAndCollect(6), 1000);
    // The counter needs time to run up to the new balance.
    app->Run(2);
    EXPECT_EQ(LabelOf("Counter/Label").Text(), "1000");
    EXPECT_TRUE(support::IsShown(*FindObject("Counter")));

    // A change of state brings back the wheel alone.
    FindObject("Coins")->GetComponent<BaseCanvas>()->Hide();
    Tap("Close");
    BaseGameManager::Instance()->InMenu();
    app->Run(1);
    EXPECT_TRUE(support::IsShown(*FindObject("WheelScreen/Title")));
    EXPECT_FALSE(support::IsShown(*FindObject("Counter")));
}

TEST_F(WheelDemo, DragsNeedATicketAndAWeakOneOnlyBringsTheHint) {
    // No ticket has been taken yet, so the drag must leave the wheel at zero.
    Fling(10);
    EXPECT_EQ(Wheel().Object().EulerAngles().z, 0);

    Tap("Free");
    const auto hand = FindObject("Hand")->GetComponent<engine::Image>();
    // 3.5 degrees a frame is too weak, while the forced spins above succeed with 4.5.
    Fling(3.5f);
    app->Run(5);
    EXPECT_EQ(Record().Coins, 0);
    EXPECT_TRUE(hand->Enabled());

    // No second tap on Free comes before this, so the weak drag has not used up the ticket.
    Fling(6);
    app->Run(0.1f);
    EXPECT_FALSE(hand->Enabled());
    EXPECT_TRUE(FindObject("Rays")->GetComponent<engine::Image>()->Enabled());
}

TEST_F(WheelDemo, FreeTicketsGoFirstThenVideosThenNothing) {
    for (int left = 8; left > 0; --left) {
        ASSERT_EQ(LabelOf("Spins").Text(), std::to_string(left));
        // The count covers both kinds: 8 to 5 are free tickets, 4 to 1 are paid for with a video
        // each.
        if (left > 4) {
            Tap("Free");
        } else {
            app->Run(1);
            WatchVideo("Rewarded");
        }
        EXPECT_GT(SpinAndCollect(5), 0);
    }
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"NO SPINS LEFT", "0"}));

    Tap("Close");
    // Reopening the screen must not hand out new spins.
    Tap("OpenWheel");
    EXPECT_THAT(ShownTexts(), Contains("NO SPINS LEFT"));
}

TEST_F(Demo, TheLeaderboardsPlayerScoresAndClimbs) {
    Open("gallery/leaderboard");
    EXPECT_THAT(ShownTexts(), Contains("500"));
    Tap("Climb", 8);
    EXPECT_THAT(ShownTexts(), Contains("620"));
    Tap("CloseRanking");
    Tap("OpenRanking");
    Tap("Climb");
    Tap("Climb", 12);  // In the middle of the climb.
    // The second tap, 0.4 seconds into the climb, adds nothing: 620 + 120 is 740, and 860 is
    // reached only by the later tap.
    EXPECT_EQ(engine::FindComponent<Leaderboard::DEMO_LeaderboardPlayer>()->GetScore(), 740);
    std::set<int> ranks;
    for (const auto& tile : engine::FindComponents<Leaderboard::TileDisplayer>()) ranks.insert(tile->RankPosition());
    // A set drops duplicates, so 20 entries mean that no two of the ranks counted here coincide.
    EXPECT_EQ(ranks.size(), 20u);
    Tap("Climb", 8);
    EXPECT_THAT(ShownTexts(), Contains("860"));
}

}  // namespace
}  // namespace Tarnwell
