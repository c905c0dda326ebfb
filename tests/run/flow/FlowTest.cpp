#include <gmock/gmock.h>

#include "engine/text/Xml.h"
#include "engine/ui/Label.h"
#include "run/Track.h"
#include "run/flow/CoinWidgets.h"
#include "run/flow/Coins.h"
#include "run/flow/RemoteConfigSetActive.h"
#include "run/flow/RemoteManager.h"
#include "run/flow/RequestConnexion.h"
#include "run/flow/VibrationManager.h"
#include "run/skins/SkinAssets.h"
#include "services/analytics/RemoteSettings.h"
#include "standins/DeviceStandIns.h"
#include "standins/MediationStandIn.h"

namespace sablewing::QXJ {
namespace {

using testing::ElementsAre;

TEST(StateManager, TellsOfANestedChangeBeforeTheOuterOne) {
    support::TestApp app(RegisterShipped);
    StateManager& hub = *app.Spawn("StateManager:").GetComponent<StateManager>();
    std::vector<State> heard;
    // This handler has to be subscribed before the recording one. On WIN it runs first, and its
    // nested change reaches both handlers before the outer notification goes on, so CHEST_ROOM is
    // heard ahead of WIN.
    hub.UpdateStateChange.Subscribe(hub, [&](State state) {
        if (state == State::WIN) hub.ChangeState(State::CHEST_ROOM);
    });
    hub.UpdateStateChange.Subscribe(hub, [&](State state) { heard.push_back(state); });

    hub.ChangeState(State::MENU);
    hub.ChangeState(State::WIN);

    EXPECT_THAT(heard, ElementsAre(State::MENU, State::CHEST_ROOM, State::WIN));
    // The outer call must not write the states again once its handlers return, or this would read
    // MENU.
    EXPECT_EQ(hub.previousState, State::WIN);
}

TEST(Data, KeepsItsStoredLayout) {
    const Data fresh;
    std::string stored;
    // Joins the fields in stored order as "name=value ", an empty list giving just "name= ". A
    // renamed, moved or added field, or a new default, therefore fails the comparison; the
    // spellings are part of the layout.
    for (const auto& field : Tarnwell::RecordFields::ToXml("Data", fresh).children)
        stored += fmt::format("{}={} ", field.name, field.text);
    EXPECT_EQ(
        stored,
        "version=0.0.0 coins=0 firstConnection=false vibrations=true sounds=true level=0 SizeObjectiveReached=-1 "
        "CurrentSkinCharacterID=0 CurrentSkinRingID=0 CurrentSkinPetID=-1 KeyCount=0 m_ChestRoomRingSkinIndex=0 "
        "KeyRecovered=false CharacterSkinsUnlocked= RingSkinsUnlocked= PetSkinsUnlocked= IsShopFirstAccess=true "
        "CanShowQuizz=true CanShowQuizzLater=false InterViewedCount=0 m_LeaderboardScore=0 m_LeaderboardRank=94800 "
        "m_LastSessionRankUp=0 m_LoseRankTreshold=1000 m_AdsInterSeenCount=0 ");
}

TEST(Data, OffersTheNextLockedRingSkin) {
    // The rows fit a search that starts just past the cursor and, finding nothing, sets the cursor
    // to 0 and searches once more. With 1 and 3 locked, cursor 1 offers 3, while cursor 3 wraps
    // and offers 1. Skin 0 is not offered even when it alone is locked. With nothing locked the
    // result is -1 and the cursor stays where it was.
    const struct {
        std::vector<bool> unlocked;
        int cursor;
        int offered;
        int cursorAfter;
    } cases[] = {
        {{true, false, true, false}, 0, 1, 0}, {{true, false, true, false}, 1, 3, 1},
        {{true, false, true, false}, 3, 1, 0}, {{true, true, true}, 2, -1, 2},
        {{false, true, true}, 1, -1, 0},       {{}, 0, -1, 0},
    };
    for (const auto& [unlocked, cursor, offered, cursorAfter] : cases) {
        Data data;
        data.RingSkinsUnlocked = unlocked;
        data.m_ChestRoomRingSkinIndex = cursor;
        EXPECT_EQ(data.GetLockedRingSkinID(), offered);
        EXPECT_EQ(data.m_ChestRoomRingSkinIndex, cursorAfter);
    }
}

TEST(GameManager, StoresTheRecordOnQuitAndCopesWithOddStoredValues) {
    platform::HeadlessOptions options;
    {
        Track game;
        // A fresh Data has an empty list here; by the time the game is up it holds six entries
        // with only the first unlocked.
        EXPECT_THAT(game.Saved().RingSkinsUnlocked, ElementsAre(true, false, false, false, false, false));
        GameManager::Instance()->AddKey(5);
        GameManager::Instance()->Skip();
        Coins::Gain(42);
        // Written straight into the record, past any check, so that the next boot meets indices
        // beyond both ends of the skin lists.
        game.Saved().CharacterSkinsUnlocked = {true, true};
        game.Saved().CurrentSkinCharacterID = 99;
        game.Saved().CurrentSkinRingID = -7;
        options.data = game.Device().data;
    }
    // The first game has ended with the block above, so this one boots from the device data that
    // it left.
    support::Game game(player::Style::good, options);
    game.session.Boot();

    EXPECT_EQ(game.Saved().level, 3);
    EXPECT_EQ(game.Saved().coins, 42);
    EXPECT_EQ(game.Saved().KeyCount, Data::MAX_KEY_COUNT);
    EXPECT_THAT(game.Saved().CharacterSkinsUnlocked, ElementsAre(true, true));
    const Library& library = *Library::Instance();
    // Compares addresses: an index of 99 or -7 must fall back to the library's own first entry.
    EXPECT_EQ(&library.GetLoadedCharacterSkin(), library.m_CharacterSkins.front().get());
    EXPECT_EQ(&library.GetLoadedRingSkin(), library.m_RingSkins.front().get());
}

TEST(GameManager, RaisesTheLevelAfterTheWinHandlersAndAsksForARatingEveryFifth) {
    Track game;
    std::vector<int> levelsSeen;
    // Notes the level while WIN is still being told. Winning level 4 is heard with 3 in the
    // record, and only afterwards does the record read 4.
    StateManager::Instance()->UpdateStateChange.Subscribe(game.session, [&](State state) {
        if (state == State::WIN) levelsSeen.push_back(game.Saved().level);
    });
    for (int level : {4, 5}) {
        game.OpenLevel(level);
        game.StartAt(0);
        GameManager::Instance()->Win();
        game.Run(0.5f);
        EXPECT_EQ(game.Saved().level, level);
        EXPECT_EQ(static_cast<bool>(engine::FindObject("RateDialog")), level == 5);
    }
    EXPECT_THAT(levelsSeen, ElementsAre(3, 4));
}

TEST(Library, RoundsHeightsToOneDecimalWithHalvesToEven) {
    // The heights fit 1.875 plus 0.125 a ring. Three rings give 2.25, a half that goes down to the
    // even 2.2, and seven give 2.75, which goes up to 2.8; rounding halves up would turn the first
    // into 2.3.
    for (const auto& [rings, height] : {std::pair(0, 1.9f), {1, 2.0f}, {3, 2.2f}, {5, 2.5f}, {7, 2.8f}, {60, 9.4f}}) {
        EXPECT_FLOAT_EQ(Library::CalculPlayerHeight(rings), height) << rings;
    }
}

TEST(RemoteConfigSetActive, ShowsTheObjectOfTheVariantByNameOrNumber) {
    // Names match by exact case: "Tutorial" picks the third object, but "tutorial" is unknown and
    // falls back to the first. A number counts from 0, so "1" is B, and one past the end shows
    // nothing.
    for (const auto& [text, shown] : {std::pair("Tutorial", "C"), {"tutorial", "A"}, {"1", "B"}, {"7", ""}}) {
        support::TestApp app(RegisterShipped);
        RemoteManager::CheckRemoteSettings();
        Tarnwell::MobileToolkit::Analytics::RemoteSettings::UpdateConfig({{"ringclarity", text}});
        const auto& chooser =
            app.Spawn("{RemoteConfigSetActive: {m_Objects: [./*]}, children: [{name: A}, {name: B}, {name: C}]}");
        app.Step();
        for (const auto* child : chooser.Children()) EXPECT_EQ(child->ActiveSelf(), child->Name() == shown) << text;
    }
}

TEST(GameManager, AsksForTheWinsInterstitialFromTheFirstAdLevelOnWhenNextDoesNot) {
    Track game;
    Library& library = *Library::Instance();
    // With this off, the win itself has to ask for the ad.
    library.m_AdAfterNextButton = false;
    library.m_LevelBeforeFirstAd = 4;
    for (int level : {3, 4}) {
        game.OpenLevel(level);
        // Waits out the longest gap between full-screen ads, so that only the level number can
        // decide.
        game.Run(GameManager::Instance()->m_MaxTimeBetweenFullScreenAds + 1);
        game.StartAt(0);
        GameManager::Instance()->Win();
        // Stops 0.2 seconds short of the delay, when no ad may show yet; the next run ends 0.8
        // seconds past it.
        game.Run(library.m_ShowAdsDelay - 0.2f);
        EXPECT_FALSE(engine::FindObject("InterstitialAd"));
        game.Run(1);
        EXPECT_EQ(static_cast<bool>(engine::FindObject("InterstitialAd")), level == 4);
    }
}

TEST(RequestConnexion, ShowsItsPanelInTheMenuWhileOfflineWithNoAdInHand) {
    support::Game game;
    game.AddFile("settings/remote_config.yaml", R"({type: RemoteConfig, values: {connexion: "true"}})");
    // Set before booting, so that no ad can have been loaded by the time the panel is judged.
    engine::System<standins::MediationStandIn>().m_Condition = standins::Condition::Failing;
    game.session.Boot(3);
    const auto panel = engine::FindComponent<RequestConnexion>()->m_MainContainer;
    const auto isShownWhen = [&](standins::Condition network, State state) {
        engine::System<standins::NetworkStandIn>().m_Condition = network;
        StateManager::Instance()->ChangeState(state);
        game.Step(3);
        return panel->ActiveInHierarchy();
    };
    // The first two questions each lack one condition, being offline or being in the menu; only
    // the last meets both.
    EXPECT_FALSE(isShownWhen(standins::Condition::Working, State::MENU));
    EXPECT_FALSE(isShownWhen(standins::Condition::Offline, State::INGAME));
    EXPECT_TRUE(isShownWhen(standins::Condition::Offline, State::MENU));
}

TEST(VibrationManager, BuzzesOnlyForStrongKindsWithoutHapticsAndNeverWhenSwitchedOff) {
    Track game;
    auto& device = engine::System<standins::HapticsStandIn>();
    const auto pulsesOfAllKinds = [&] {
        // Cleared first, so that the lines returned come from this round alone.
        device.m_Calls.Clear();
        for (const auto& kind : engine::EnumInfoOf<HapticType>().entries)
            VibrationManager::Instance()->Vibration(static_cast<HapticType>(kind.value));
        return device.m_Calls.Lines();
    };
    std::vector<std::string> everyKind;
    for (const auto& kind : engine::EnumInfoOf<HapticType>().entries)
        everyKind.push_back(fmt::format("Play {}", kind.name));
    EXPECT_EQ(pulsesOfAllKinds(), everyKind);
    device.m_Condition = standins::Condition::Failing;
    // Without haptics only three kinds fall back to the plain buzz, and the rest stay silent.
    EXPECT_EQ(pulsesOfAllKinds(), std::vector<std::string>(3, "Vibrate"));
    // The haptics are still failing here, so the switch must silence the fallback buzz as well.
    game.Saved().vibrations = false;
    EXPECT_THAT(pulsesOfAllKinds(), testing::IsEmpty());
}

TEST(Coins, StayWithinWhatARecordHoldsAndCountThoseInFlight) {
    support::TestApp app(RegisterShipped);
    // Coins works on this record without being handed it; having built it is enough.
    Data data;
    data.coins = Data::MAX_COUNT - 5;
    // Added as plain ints this could overflow, so the sum has to be limited without first wrapping
    // round.
    Coins::Gain(std::numeric_limits<int>::max());
    EXPECT_EQ(data.coins, Data::MAX_COUNT);
    Coins::SetCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(data.coins, -Data::MAX_COUNT);

    Coins::SetCoins(10);
    // Launched coins are not in the record until they land: 10 + 12 makes 22, with 18 still
    // flying. Kept counts both, so it stays at 40 throughout.
    Coins::Launch(30);
    Coins::Land(12);
    EXPECT_EQ(data.coins, 22);
    EXPECT_EQ(Coins::Kept(), 40);
    Coins::Land(18);
    EXPECT_EQ(Coins::InFlight(), 0);
    EXPECT_EQ(Coins::Kept(), 40);
}

TEST(CoinWidgets, CountUpCoinByCoinAndFlyOneIconForTenCoins) {
    support::TestApp app(RegisterShipped);
    Data data;
    data.coins = 10;
    const auto& canvas = app.Spawn(R"(
base: templates/ui/canvas
CoinInstantiator: {m_UIHolder: ./Icons/Counter, m_Instanciator: ./Text, m_ObjectInstantiator: ./Source, m_ObjectTemplate: ./Icons/Counter}
children:
  - {name: Icons, children: [{name: Counter, Image: }]}
  - {name: Source, RectTransform: }
  - {name: Text, Label: , CoinText: {m_CoinImage: //Counter, m_SpriteBurstSpawner: ../Burst}}
  - {name: Burst, active: false, SpriteBurstSpawner: })");
    const auto& label = *canvas.GetComponentInChildren<engine::Label>();
    app.Step(3);

    std::vector<std::string> shown{label.Text()};
    // Notes a text only when it differs from the last one, so frames without a change add nothing.
    // A gain shows every step from 10 to 13, while spending 33 jumps to -20 at once.
    const auto watch = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            app.Step();
            if (label.Text() != shown.back()) shown.push_back(label.Text());
        }
    };
    Coins::Gain(3);
    watch();
    Coins::Spend(33);
    watch();
    EXPECT_THAT(shown, ElementsAre("10", "11", "12", "13", "-20"));

    // One icon stands for ten coins, so 25 send two and the odd five get none. The extra 1 in the
    // counts is the Counter, which is both the holder and the template and must outlast the
    // flight.
    Brackenmill::UI::Widgets::CoinInstantiator::Instance()->InstantiateObject(25);
    EXPECT_EQ(canvas.Find("Icons")->ChildCount(), 1 + 2);
    app.Run(1.2f);
    EXPECT_EQ(canvas.Find("Icons")->ChildCount(), 1);
}

}  // namespace
}  // namespace sablewing::QXJ
