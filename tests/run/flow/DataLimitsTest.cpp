/*
 * Checks that the stored player record and the table of allowed ranges, DATA_LIMITS, agree with
 * each other and with the code that changes the record. One test compares the table's names with
 * the integers found in a stored record. Another stores values at and just past each limit and
 * loads them through LoadRepairedData. The parameterized test drives coins, keys and ranks to
 * extremes through their own setters, then stores and loads the result. The tests share the
 * preferences as their storage, so a record has to be stored before LoadRepairedData is called.
 */
#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "core/save/Save.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Numbers.h"
#include "engine/text/Xml.h"
#include "meta/leaderboard/LeaderboardPlayer.h"
#include "run/flow/Coins.h"
#include "run/flow/DataLimits.h"
#include "run/flow/DataRepair.h"
#include "support/TestApp.h"

namespace sablewing::QXJ {
namespace {

using Brackenmill::SaveSystem::Save;
using engine::Prefs;
using namespace testing;

constexpr int HIGHEST = std::numeric_limits<int>::max();
constexpr int LOWEST = std::numeric_limits<int>::min();
constexpr std::string_view KEPT_RECORD = "SAVE_DAMAGED";

/// Stores a fresh record with `edit` made to it, as the game would have stored it.
std::string StoreRecord(const std::function<void(Data&)>& edit) {
    // Clears what an earlier value left behind, so a record found under KEPT_RECORD can only come
    // from the load that follows.
    Prefs().DeleteAll();
    *Save::m_SaveType = &typeid(Data);
    Data record;
    edit(record);
    Save::Store(record);
    return Prefs().GetString(Save::KEYNAME);
}

TEST(DataLimits, NameEveryNumberOfTheRecordAsItIsStored) {
    support::TestApp app(RegisterShipped);
    std::vector<std::string> numbers;
    for (const engine::XmlElement& field : engine::ParseXml(StoreRecord([](Data&) {})).children) {
        // A field counts as a number when it has no child elements and its text parses as an int.
        // A new integer in the record without a table entry therefore fails the test, as does an
        // entry that matches no stored integer.
        if (field.children.empty() && engine::TryParseNumber<int>(field.text)) numbers.push_back(field.name);
    }
    std::vector<std::string> limited;
    for (const FieldLimit& entry : DATA_LIMITS) limited.emplace_back(entry.name);
    EXPECT_THAT(limited, UnorderedElementsAreArray(numbers));
}

TEST(DataLimits, TheEndsOfEachLimitLoadUnchangedAndOnePastThemIsRepairedAndReported) {
    support::TestApp app(RegisterShipped);
    for (const auto& [name, field, limit] : DATA_LIMITS) {
        // Widened so that min - 1 and max + 1 cannot overflow when a limit sits at the end of int.
        const long long min = limit.min;
        const long long max = limit.max;
        for (const long long value : {min - 1, min, max, max + 1}) {
            // An int field cannot hold such a value: with a max of 2147483647, the candidate
            // 2147483648 is skipped.
            if (value < LOWEST || value > HIGHEST) continue;
            SCOPED_TRACE(fmt::format("{} = {}", name, value));
            const std::string stored = StoreRecord([&](Data& record) { record.*field = static_cast<int>(value); });

            const Data& loaded = LoadRepairedData();
            if (limit.Holds(value)) {
                EXPECT_EQ(loaded.*field, value);
                EXPECT_THAT(app.TakeErrors(), IsEmpty());
                EXPECT_FALSE(Prefs().Has(KEPT_RECORD));
                EXPECT_EQ(Prefs().GetString(Save::KEYNAME), stored);
            } else {
                // Repair moves the value to the nearer end: for a range of 0 to 10, -1 loads as 0
                // and 11 as 10.
                EXPECT_EQ(loaded.*field, value < min ? min : max);
                EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(fmt::format("out of range: {}", name))));
                // The damaged text is kept unchanged under its own key, while the repaired record
                // replaces it under the usual one.
                EXPECT_EQ(Prefs().GetString(KEPT_RECORD), stored);
                EXPECT_THAT(Prefs().GetString(Save::KEYNAME),
                            HasSubstr(fmt::format("<{0}>{1}</{0}>", name, loaded.*field)));
            }
        }
    }
}

struct Setting {
    const char* name;
    void (*set)(Data&, LeaderboardPlayer&);
    int Data::*field;
    int expected;
};

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.name;
}

// Two values of this size still add up within int: 2,000,000,000 is below 2,147,483,647.
constexpr int MOST = 1'000'000'000;

const Setting SETTINGS[] = {
    {"SpendingFarBelowZero", [](Data&, LeaderboardPlayer&) { Coins::Spend(HIGHEST); }, &Data::coins, -MOST},
    {"GainingFarAboveTheTop",
     [](Data&, LeaderboardPlayer&) {
         // Starts one below the top, so the plain sum would be 3,147,483,646, more than an int can
         // hold.
         Coins::SetCoins(MOST - 1);
         Coins::Gain(HIGHEST);
     },
     &Data::coins, MOST},
    {"AddingKeysPastTheLast",
     [](Data& data, LeaderboardPlayer&) {
         // With one key already there, adding HIGHEST would overflow a plain int sum.
         data.AddKey(1);
         data.AddKey(HIGHEST);
     },
     &Data::KeyCount, Data::MAX_KEY_COUNT},
    {"AddingFewerThanNoKeys", [](Data& data, LeaderboardPlayer&) { data.AddKey(-5); }, &Data::KeyCount, 0},
    {"RemovingKeysPastTheFirst",
     [](Data& data, LeaderboardPlayer&) {
         data.AddKey(2);
         data.RemoveKey(HIGHEST);
     },
     &Data::KeyCount, 0},
    {"RemovingFewerThanNoKeys", [](Data& data, LeaderboardPlayer&) { data.RemoveKey(-5); }, &Data::KeyCount,
     Data::MAX_KEY_COUNT},
    {"RankAboveTheFirst", [](Data&, LeaderboardPlayer& player) { player.SetRank(0); }, &Data::m_LeaderboardRank, 1},
    {"RankBelowTheLast", [](Data&, LeaderboardPlayer& player) { player.SetRank(HIGHEST); }, &Data::m_LeaderboardRank,
     MOST},
    {"ClimbOfEveryRank", [](Data&, LeaderboardPlayer& player) { player.SetLastRankUpSession(MOST); },
     &Data::m_LastSessionRankUp, MOST},
    {"AbsenceAtTheLastRank",
     [](Data& data, LeaderboardPlayer& player) {
         data.m_LoseRankTreshold = HIGHEST;
         // The rank is already the last one, so losing ranks must leave it at MOST.
         player.SetRank(MOST);
         player.SetLastRankUpSession(MOST);
         player.OnConnectLoseRank();
     },
     &Data::m_LeaderboardRank, MOST},
};

class SetAtTheEnds : public TestWithParam<Setting> {};

/// What the game can set loads again as it was, and is not called damaged.
TEST_P(SetAtTheEnds, HoldsTheValueAndLoadsItClean) {
    support::TestApp app(RegisterShipped);
    const auto player = app.Spawn("LeaderboardPlayer:").GetComponent<LeaderboardPlayer>();
    Data& data = Save::Load<Data>();
    GetParam().set(data, *player);
    // Coins takes no record, so this also relies on Coins changing the same record that Load
    // returned.
    EXPECT_EQ(data.*GetParam().field, GetParam().expected);

    Save::Store(data);
    const Data& loaded = LoadRepairedData();
    EXPECT_EQ(loaded.*GetParam().field, GetParam().expected);
    // An error or a kept record here would mean that a setter stops outside the range in
    // DATA_LIMITS.
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
    EXPECT_FALSE(Prefs().Has(KEPT_RECORD));
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(DataLimits, SetAtTheEnds, ValuesIn(SETTINGS),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace sablewing::QXJ
