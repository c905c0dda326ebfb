/*
 * Starts the game on saves that are damaged, unreadable or full of absurd values, and checks that
 * it can still be played. MakeDataFolder runs an app to fill a folder, and the tests then spoil
 * its whole text, one record in it or the record's values. Text that cannot be understood must be
 * kept under another name while a fresh record takes over, whereas a file that cannot be read at
 * all must stay untouched. Each app ends before the next one opens the folder, since the
 * preferences and the record are reached through calls that name no app.
 */
#include <cerrno>

#include "core/prefs/PrefsField.h"
#include "core/save/Save.h"
#include "core/text/StringExtensions.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Base64.h"
#include "game/screens/Screens.h"
#include "platform/headless/MemoryStorage.h"
#include "run/flow/DataLimits.h"
#include "run/flow/DataRepair.h"
#include "services/toolkit/MobileToolkitProfile.h"
#include "support/Mutator.h"

namespace screens {
namespace {

using Brackenmill::SaveSystem::Save;
using engine::Prefs;
using support::TestApp;
using Tarnwell::MobileToolkit::Common::MobileToolkitProfile;
using ::testing::HasSubstr;

constexpr int MAX = std::numeric_limits<int>::max();
constexpr int MIN = std::numeric_limits<int>::min();
const std::string PREFERENCES = "prefs.json";
const std::string KEPT_RECORD = "SAVE_DAMAGED";

/// The data folder of a player who has given consent and played a while.
std::shared_ptr<engine::Storage> MakeDataFolder(const std::function<void(Data&)>& edit = [](Data&) {}) {
    TestApp app(RegisterShipped);
    MobileToolkitProfile::Instance().SetConsent(true, true);
    // An int and a float beside the record's text, so that the damage can fall on values of
    // different types.
    Prefs().SetInt("Launches", 12);
    Prefs().SetFloat("Volume", 0.75f);
    Data& record = Save::Load<Data>();
    record.level = 12;
    record.coins = 4321;
    record.CharacterSkinsUnlocked = record.RingSkinsUnlocked = {true, false, true, false, false, false};
    // Runs after the values above are set, so a test can overrule any of them, and before the
    // record is stored.
    edit(record);
    Save::Store(record);
    // The storage is shared, so it lives on with the caller after the app has ended.
    return app.Device().data;
}

TEST(DamagedSave, APreferencesFileIsReadOrKeptAndTheNextOneIsSound) {
    const std::string original = *MakeDataFolder()->Read(PREFERENCES);
    auto mutator = support::Mutator::ForTest(1);
    int kept = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string text = mutator.Mutate(original);
        SCOPED_TRACE(text);
        const auto folder = std::make_shared<platform::MemoryStorage>();
        // Written before the app is built, because the preferences are read during its start. The
        // log can be asked about them right after.
        folder->Write(PREFERENCES, text);
        {
            TestApp app(RegisterShipped, {.data = folder});
            const bool isUnreadable = app.Logged("prefs.json cannot be read");
            kept += isUnreadable;
            MobileToolkitProfile::Instance().AdInterSeen();
            LoadRepairedData().coins = 77;
            Save::Store(Data::Current());
            Prefs().Flush();
            app.TakeErrors();
            // The copy must match the damaged text to the letter, and there must be none if the
            // file could be read. A needless copy fails just as a missing one does.
            ASSERT_EQ(folder->Read(PREFERENCES + ".damaged"), isUnreadable ? std::optional(text) : std::nullopt);
        }
        TestApp next(RegisterShipped, {.data = folder});
        // A second start finds the 77 coins only if the file written over the damaged one is
        // sound.
        ASSERT_EQ(LoadRepairedData().coins, 77);
    }
    EXPECT_GT(kept, 100);
    // Of 1500 texts more than 100 must be kept and more than 100 read, so that both outcomes are
    // really tried.
    EXPECT_LT(kept, 1400);
}

TEST(DamagedSave, ARecordIsReadOrKept) {
    TestApp app(RegisterShipped, {.data = MakeDataFolder()});
    const std::string original = Prefs().GetString(Save::KEYNAME);
    auto mutator = support::Mutator::ForTest(2);
    int kept = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = mutator.Mutate(original);
        SCOPED_TRACE(text);
        // Also removes the copy kept in the round before, which would otherwise pass for one from
        // this round.
        Prefs().DeleteAll();
        Prefs().SetString(Save::KEYNAME, text);

        const Data& record = LoadRepairedData();
        // Stored at once, to show that a save does not disturb the copy that was set aside.
        Save::Store(record);
        const bool isReported = !app.TakeErrors().empty();
        kept += isReported;
        ASSERT_EQ(Prefs().GetString(KEPT_RECORD, "none"), isReported ? text : "none");
        // The damage may have spared the line with the coins. If the record then loads without a
        // word, the 4321 coins must still be there, for otherwise they would be lost in silence.
        if (!isReported && text.find("<coins>4321</coins>\n") != text.npos) {
            ASSERT_EQ(record.coins, 4321);
        }
        // Damage can turn digits into a negative level that still reads as a number. Reported or
        // not, it must not get through.
        ASSERT_GE(record.level, 0);
    }
    EXPECT_GT(kept, 300);
    EXPECT_LT(kept, 2700);
}

/// Another user's record, or one on a failing disk, may be whole: the game plays a level over it and keeps nothing.
TEST(UnreadableSave, IsLeftAsItIsAndTheNextStartGoesOnFromIt) {
    for (const int error : {EACCES, EIO}) {
        const std::string cause = std::generic_category().message(error);
        SCOPED_TRACE(cause);
        const auto folder = std::dynamic_pointer_cast<platform::MemoryStorage>(MakeDataFolder());
        // Taken before the fault is switched on, to compare with later. From the next line on
        // reads fail.
        const std::string stored = folder->Read(PREFERENCES).value();
        folder->readError = error;
        {
            support::Game game(player::Style::good, {.data = folder});
            // One error only, which also gives the system's own words for the cause.
            EXPECT_THAT(game.TakeErrors(), ::testing::ElementsAre(::testing::AllOf(
                                               HasSubstr("Progress can be neither read nor saved"), HasSubstr(cause))));
            game.session.Boot();
            EXPECT_EQ(game.Saved().level, 0);
            EXPECT_TRUE(game.session.Play().won);
            // The win counts for as long as the game runs, although none of it reaches the folder.
            EXPECT_EQ(game.Saved().level, 1);
        }
        // Ends the fault so that the test can read the folder itself. The listing then shows that
        // no kept copy has been added beside the file.
        folder->readError = 0;
        EXPECT_THAT(folder->List(""), ::testing::ElementsAre(PREFERENCES));
        EXPECT_EQ(folder->Read(PREFERENCES), stored);

        TestApp next(RegisterShipped, {.data = folder});
        const Data& record = LoadRepairedData();
        EXPECT_EQ(record.level, 12);
        EXPECT_EQ(record.coins, 4321);
    }
}

// Takes the stored text of one field and puts 600 damaged forms of it back under the same key. A
// form is either read without an error, or reported and replaced by T{}. In both cases the stored
// text must remain.
template <class T>
void DamageField(TestApp& app, const T& value) {
    using Tarnwell::PrefsFields::PrefsField;
    Prefs().DeleteAll();
    const PrefsField<T> first("Field", value);
    // The field keeps its value under its name passed through Binarise, so the damaged text has to
    // be put under that key to be found.
    const std::string key = StringExtensions::Binarise(std::string("Field"));
    const std::string original = Prefs().GetString(key);
    const std::vector<std::uint8_t> stream = engine::DecodeBase64(original);

    auto mutator = support::Mutator::ForTest(3);
    int reported = 0;
    for (int i = 0; i < 600; ++i) {
        // Every other time beneath the Base64, where the damage reaches the reader of the stream.
        const std::string bytes = mutator.Mutate({stream.begin(), stream.end()});
        const std::string text = i % 2 ? mutator.Mutate(original)
                                       : engine::EncodeBase64(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        Prefs().SetString(key, text);
        PrefsField<T> field("Field", T{});
        // A save of a value that nobody has changed must not write over the text, even when the
        // field has fallen back to its default.
        field.Save(true);
        ASSERT_EQ(Prefs().GetString(key), text);
        if (app.TakeErrors().empty()) continue;
        ++reported;
        ASSERT_TRUE(field.GetValue() == T{}) << text;
    }
    // At least a third of the 600 forms must be refused, or the fallback would hardly be tried.
    EXPECT_GT(reported, 200);
}

TEST(DamagedSave, APersistedFieldFallsBackToItsDefaultAndIsLeftAlone) {
    TestApp app(RegisterShipped);
    // The numbers and the text here all differ from their type's T{}, so a value that was still
    // read cannot be taken for the fallback.
    DamageField(app, true);
    DamageField(app, 1234);
    DamageField(app, 0.5f);
    DamageField(app, 1.6e9);
    DamageField(app, StringExtensions::ToDecimal("19.99"));
    DamageField(app, std::string("version 1.2.3"));
    DamageField(app, MobileToolkitProfile::AskConsentBehaviour::HasAsked);
}

TEST(DamagedSave, AnUnknownConsentStateAsksAgain) {
    using Ask = MobileToolkitProfile::AskConsentBehaviour;
    TestApp app(RegisterShipped);
    // Stores a number that stands for none of the states, before the loading scene starts and
    // looks at the consent.
    const Tarnwell::PrefsFields::EnumPrefsField<Ask> stored("AskConsent", static_cast<Ask>(MAX));
    app.LoadScene("scenes/loading");
    EXPECT_TRUE(app.RunUntil([] { return Screens::Shows("ConsentPanel"); }, 2));
}

// A well-formed record with values that no play would reach. With needsRepair the start must
// report it and keep the stored text; without it the values have to be borne as they are, with no
// kept copy asked for.
struct WildRecord {
    const char* name;
    void (*edit)(Data&);
    bool needsRepair;
};

void SetCounts(Data& data, int count) {
    data.coins = data.KeyCount = data.InterViewedCount = data.SizeObjectiveReached = count;
}

void SetRanking(Data& data, int value) {
    data.m_LeaderboardRank = data.m_LeaderboardScore = data.m_LastSessionRankUp = data.m_LoseRankTreshold = value;
}

/// With the keys for a chest room, and the coins for a skin.
void SetSkins(Data& data, int id, std::vector<bool> unlocked) {
    data.CurrentSkinCharacterID = data.CurrentSkinRingID = data.CurrentSkinPetID = data.m_ChestRoomRingSkinIndex = id;
    data.CharacterSkinsUnlocked = data.RingSkinsUnlocked = data.PetSkinsUnlocked = std::move(unlocked);
    data.KeyCount = Data::MAX_KEY_COUNT;
    data.coins = 100'000;
}

// Levels, counts and ranks at the ends of int call for a repair, while odd skin ids and list
// lengths do not. MAX and MIN lie outside their lists of six, and id 4 lies past the end of a list
// of one. Id 500 lies inside a list of 1000, once with all skins locked and once with all
// unlocked.
const WildRecord WILD_RECORDS[] = {
    {"HighestLevel", [](Data& data) { data.level = MAX; }, true},
    {"NegativeLevel", [](Data& data) { data.level = -7; }, true},
    {"HighestCounts", [](Data& data) { SetCounts(data, MAX); }, true},
    {"LowestCounts", [](Data& data) { SetCounts(data, MIN); }, true},
    {"HighestRanking", [](Data& data) { SetRanking(data, MAX); }, true},
    {"LowestRanking", [](Data& data) { SetRanking(data, MIN); }, true},
    {"ScoreFarAboveItsRank", [](Data& data) { data.m_LeaderboardScore = 900'000'000; }, false},
    {"LowestBalance", [](Data& data) { data.coins = -1'000'000'000; }, false},
    {"HighestSkinIds",
     [](Data& data) {
         SetSkins(data, MAX, {true, false, false, false, false, false});
     },
     false},
    {"LowestSkinIds",
     [](Data& data) {
         SetSkins(data, MIN, {true, false, false, false, false, false});
     },
     false},
    {"ShortLists", [](Data& data) { SetSkins(data, 4, {false}); }, false},
    {"LongLockedLists", [](Data& data) { SetSkins(data, 500, std::vector<bool>(1000, false)); }, false},
    {"LongUnlockedLists", [](Data& data) { SetSkins(data, 500, std::vector<bool>(1000, true)); }, false},
};

void VisitShopAndRanking(Screens& game) {
    game.Click("ShopButton");
    for (const char* tab : {"RingTab", "PetTab", "BodyTab"}) {
        game.Click(tab);
        game.Click("Cell 2");
        // Whether there is anything to unlock depends on the record, so a missing button is no
        // failure.
        if (!game.Shows("UnlockButton")) continue;
        // A button that is shown but cannot be reached gives no point, and value() then throws and
        // fails the test.
        game.Tap(engine::ReachablePoint(*engine::FindObject("UnlockButton")).value());
        // Gives the unlocking time to run before the next tab is clicked.
        game.Run(3);
    }
    game.Click("CloseShop");
    game.Click("RankButton");
    game.Click("CloseRanking");
}

class WildSave : public ::testing::TestWithParam<WildRecord> {};

TEST_P(WildSave, PlaysThroughTheScreensAndALevel) {
    const auto folder = MakeDataFolder(GetParam().edit);
    // Read from the folder before the game starts, because the game's own saves will replace it.
    // The kept copy must equal this text.
    const std::string stored = engine::Json::Parse(*folder->Read(PREFERENCES)).At("SAVE").AsString();
    // The ranking and the pets are switched on so that the wild values for both come into use.
    Screens game({{"metaranking", true}, {"pet", true}, {"rewardarrow", true}}, std::nullopt, {.data = folder});
    if (GetParam().needsRepair) {
        EXPECT_THAT(game.TakeErrors(), ::testing::ElementsAre(HasSubstr(KEPT_RECORD)));
        EXPECT_EQ(Prefs().GetString(KEPT_RECORD), stored);
    }
    game.session.ReturnToMenu();

    // The first level's menu has no buttons yet.
    if (game.Saved().level > 0) VisitShopAndRanking(game);
    // Read after the start and the visit to the shop, so it is the repaired level and not the wild
    // one.
    const int level = game.Saved().level;
    EXPECT_TRUE(game.session.Play().won);
    // The last level that a record holds is played again and again.
    EXPECT_EQ(game.Saved().level, std::min(level + 1, Data::MAX_COUNT));
    // Covers the records with extreme coins too: whatever was bought or won, the balance must lie
    // within its limit at the end.
    EXPECT_TRUE(sablewing::QXJ::COIN_LIMIT.Holds(game.Saved().coins));
    EXPECT_GE(game.Saved().m_LeaderboardRank, 1);
}

INSTANTIATE_TEST_SUITE_P(DamagedSave, WildSave, ::testing::ValuesIn(WILD_RECORDS),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace screens
