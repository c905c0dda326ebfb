/*
 * Pins down how text becomes numbers, switches, versions and durations, and how amounts and times
 * are written out. The conversions are called directly, with a TestApp just where a test reads the
 * log or sets the clock. The suffixes for huge amounts are state that outlives a call and must be
 * generated before the first such amount is written.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/text/NumberExtensions.h"
#include "core/text/StringExtensions.h"
#include "core/text/TimeExtensions.h"
#include "engine/text/Strings.h"
#include "support/TestApp.h"
#include "support/Throws.h"

namespace Tarnwell {
namespace {

using namespace NumberExtensions;
using namespace StringExtensions;
using namespace TimeExtensions;
using engine::FormatError;
using support::MessageThrownBy;

TEST(StringExtensions, ReadsNumbersAndPercentages) {
    // The comma groups digits and is no decimal sign, so "1,5" reads as 15. A percent sign divides
    // by 100, so "12.5%" gives 0.125.
    for (const auto& [text, value] : std::map<std::string, float>{
             {"", 0}, {"50%", 0.5f}, {"12.5%", 0.125f}, {"1,5", 15}, {" -1,234.5 ", -1234.5f}, {"2e3", 2000}}) {
        EXPECT_EQ(ToFloat(text), value) << text;
    }
    for (const char* text : {"%", "5%0", "1.2,3", ",5", " ", "abc"}) EXPECT_THROW(ToDouble(text), FormatError) << text;
    EXPECT_EQ(MessageThrownBy([] { ToFloat("5%%"); }), "Unexpected percentage string");

    EXPECT_EQ(ToInt(""), 0);
    EXPECT_THROW(ToInt("1,000"), FormatError);
    EXPECT_EQ(ToDecimal("1,234.50-").ToString(), "-1234.50");
    EXPECT_EQ(ToDecimal("12.5%").ToString(), "0.125");
    EXPECT_THROW(ToDecimal("1e3"), FormatError);
}

TEST(StringExtensions, ReadsSwitchesAndVersions) {
    EXPECT_FALSE(ToBool("FALSE"));
    for (const char* text : {"", "0", "no"}) EXPECT_TRUE(ToBool(text)) << text;

    // Each part weighs a hundred times the next: 1.2.3 is 1 * 10000 + 2 * 100 + 3. A part above 99
    // runs into its neighbour, so 1.100 gives 100 + 100 = 200. With six parts the first weighs
    // 100^5, which no longer fits an int, and INT_MIN comes back.
    for (const auto& [text, value] : std::map<std::string, int>{{"", 0},
                                                                {"1.2.3", 10203},
                                                                {"1.100", 200},
                                                                {"1.2.3b", 0},
                                                                {"1.99999999999", 0},
                                                                {"1.0.0.0.0.1", INT_MIN}}) {
        EXPECT_EQ(ToVersionInt(text), value) << text;
    }
}

TEST(StringExtensions, ReplacesEscapesOrGivesTheTextBack) {
    support::TestApp app(RegisterCore);
    EXPECT_EQ(UTF8ToUTF32("Hi U+1F600! U+1f600 U+123"), "Hi 😀! U+1f600 U+123");
    EXPECT_FALSE(app.Logged("[String Extensions]"));

    // U+D800 is a surrogate and no character of its own, so the whole text comes back, even with
    // its valid first code unreplaced.
    for (const char* text : {"U+1F600 U+0D800", "U+U+1F600"}) EXPECT_EQ(UTF8ToUTF32(text), text);
    EXPECT_TRUE(app.Logged("returning original string instead"));
}

TEST(Decimal, IsExactUntilItRunsOutOfDigits) {
    const auto d = Decimal::Parse;
    EXPECT_EQ((d("0.1") + d("0.20")).ToString(), "0.30");
    EXPECT_EQ((d("1") - d("1000.001")).ToString(), "-999.001");
    EXPECT_EQ((d("-1.5") * d("0.25")).ToString(), "-0.375");
    EXPECT_EQ((d("2") / d("3")).ToString(), "0.6666666666666666666666666667");
    EXPECT_EQ((d("100") / d("0.08")).ToString(), "1250");
    EXPECT_EQ(Remap(d("5"), 0, 10, 1, 2), d("1.50"));

    // This is 2^96 - 1, so there is no digit left for a fraction. The exact difference ends in
    // 334.5, halfway between two neighbours, and the even 334 is taken.
    const Decimal largest = d("79228162514264337593543950335");
    EXPECT_EQ(largest - d("0.5"), largest - 1) << "a half goes to the even neighbour";
    EXPECT_THROW(largest + 1, std::overflow_error);
    EXPECT_THROW(largest / 0, std::domain_error);
}

TEST(NumberExtensions, RemapsAndSpells) {
    // Values outside the source range are extrapolated, not clamped. The integer version rounds
    // halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(Remap(15.0f, 0.0f, 10.0f, 0.0f, 100.0f), 150);
    EXPECT_EQ(Remap(1, 0, 2, 0, 5), 2);
    EXPECT_EQ(Remap(1, 0, 2, 0, 7), 4);

    std::string ordinals;
    for (const int value : {1, 2, 3, 4, 11, 12, 13, 21, 112, -1}) ordinals += ToOrdinalString(value) + " ";
    EXPECT_EQ(ordinals, "1st 2nd 3rd 4th 11th 12th 13th 21st 112th -1th ");

    EXPECT_EQ(ToRoman(1994), "MCMXCIV");
    EXPECT_EQ(ToRoman(0), "");
    EXPECT_EQ(MessageThrownBy([] { ToRoman(4000); }), "insert value betwheen 1 and 3999");
}

TEST(NumberExtensions, WritesMoney) {
    support::TestApp app(RegisterCore);
    using enum CurrencySymbolPosition;
    // A double is cut after the last digit shown while a float is rounded, hence 1.99 here and
    // 2.00 below.
    EXPECT_EQ(ToMoneyString(1.999, "$", 2, NoSpaceBefore), "$1.99");
    EXPECT_EQ(ToMoneyString(1.999f, "€", 2, SpaceAfter), "2.00 €");
    EXPECT_EQ(ToMoneyString(-12345, "$", 0, SpaceBefore), "-$ 12,345");

    // Has to come before GenerateHugeMoneySuffixes(), as it is the missing suffixes that throw.
    EXPECT_THROW(ToHugeMoneyString(1000, 0), std::logic_error);
    GenerateHugeMoneySuffixes();
    // Letter pairs begin with aa at 10^15 and advance every three powers of ten: 10^93 is (93 -
    // 15) / 3 = 26 steps further, one past az, hence ba. Digits are cut, not rounded, so 2.345678
    // million shows as 2.34M.
    for (const auto& [value, text] : std::map<double, std::string>{{-5, "-5"},
                                                                   {0, "0"},
                                                                   {999.9, "999"},
                                                                   {1000, "1.00K"},
                                                                   {2345678, "2.34M"},
                                                                   {1e15, "1.00aa"},
                                                                   {2.505e93, "2.50ba"},
                                                                   {1.505e307, "15.05dt"}}) {
        EXPECT_EQ(ToHugeMoneyString(value, 2), text);
    }
    ToHugeMoneyString(engine::INFINITE, 0);
    EXPECT_TRUE(app.Logged("Clamped to 10^306"));
}

TEST(TimeExtensions, CountsDownOnTheLocalClock) {
    EXPECT_EQ(ToCountdownString(3725, true), "01:02:05");
    EXPECT_EQ(ToCountdownString(3725, false), "62:05");
    // Fields are read from the right as seconds, minutes, hours and days; the fifth, 9, adds
    // nothing.
    EXPECT_EQ(FromCountdownString("9:2:00:01:01"), 2 * 86400 + 61);
    EXPECT_THROW(FromCountdownString("1::2"), FormatError);
    EXPECT_EQ(ToTimeLeftString(60) + ToTimeLeftString(3600) + ToTimeLeftString(7199), "60s60min1h");

    support::TestApp app(RegisterCore);
    // Noon UTC with an offset of two hours is 14:00 local time. 1907762400 is that 14:00 counted
    // as if it were UTC, so timestamps are measured against the local clock.
    app.Device().clock->now = std::chrono::sys_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);
    app.Device().clock->utcOffset = std::chrono::hours(2);
    EXPECT_EQ(SecondsSinceTimestamp(1907762400 - 90), 90);
    EXPECT_DOUBLE_EQ(SecondsUntil(engine::Calendar::LocalNow() - std::chrono::milliseconds(1500)), -1.5);
}

}  // namespace
}  // namespace Tarnwell
