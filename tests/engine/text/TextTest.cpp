/*
 * Checks the text helpers on literal input, with no application and no state shared between tests.
 * Unreadable numbers, Base64, JSON and XML are expected to throw FormatError, while broken UTF-8
 * decodes to U+FFFD and the rest of the text is kept. Formatting and writing are compared
 * character by character, so key order, rounding and blanks count as part of the result.
 */
#include <gmock/gmock.h>

#include "engine/text/Base64.h"
#include "engine/text/Json.h"
#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"
#include "engine/text/Xml.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Utf8, RoundTripsEveryLengthAndReplacesWhatIsBroken) {
    EXPECT_EQ(utf8::Decode("aé狂😀"), U"aé狂😀");
    EXPECT_EQ(utf8::Encode(U"aé狂😀"), "aé狂😀");

    // E7 announces three bytes, but z cannot continue the sequence: the two bytes read so far
    // become one U+FFFD and z is still decoded.
    EXPECT_EQ(utf8::Decode("\xE7\x8Bz"), U"\uFFFDz") << "cut short";
    EXPECT_EQ(utf8::Decode("\xE0\x80\xAF"), U"\uFFFD") << "overlong";
    EXPECT_EQ(utf8::Decode("\xED\xA0\x80"), U"\uFFFD") << "surrogate";
    EXPECT_EQ(utf8::Decode("\xF0\x9F"), U"\uFFFD") << "at the end";
}

TEST(Utf8, CasingKnowsAccents) {
    EXPECT_EQ(utf8::ToUpper("éœÿñü ß ÷ ž дα 狂"), "ÉŒŸÑÜ ß ÷ Ž ДΑ 狂");
    EXPECT_EQ(utf8::ToLower("ÉŒŸÑÜ × Ž ДΑ"), "éœÿñü × ž дα");
}

TEST(Strings, TrimSplitAndReplace) {
    // In UTF-8 the no-break space is C2 A0 and à is C3 A0, so trimming single bytes would cut the
    // letter in half.
    EXPECT_EQ(Trim("\u00A0\t à \r\n"), "à");
    EXPECT_THAT(Split(";a;;", ';'), ElementsAre("", "a", "", ""));
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never end.
    EXPECT_EQ(ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-1.5e2"), -150);
    EXPECT_EQ(ParseNumber<float>("1e-60"), 0);
    for (const char* text : {"", "1x", "+-1", "1 2", "0x10", "inf", "1,5"}) {
        EXPECT_THROW(ParseNumber<double>(text), FormatError) << text;
    }
    EXPECT_THROW(ParseNumber<int>("2147483648"), std::overflow_error);
    EXPECT_EQ(TryParseNumber<int>("1.0"), std::nullopt);
}

TEST(Numbers, FixedFormatRoundsAsOnPaper) {
    EXPECT_EQ(FormatFixed(2.5, 0), "3");
    // The nearest double to 1.005 lies slightly below it, so rounding the stored binary value
    // would give 1.00. The expected result rounds the short decimal form instead; 0.35f is the
    // same case.
    EXPECT_EQ(FormatFixed(1.005, 2), "1.01");
    EXPECT_EQ(FormatFixed(0.35f, 1), "0.4");
    EXPECT_EQ(FormatFixed(999.96, 1), "1000.0");
    EXPECT_EQ(FormatFixed(0.006, 2), "0.01");
    EXPECT_EQ(FormatFixed(-0.0004, 2), "0.00");
    EXPECT_EQ(FormatFixed(1e20, 0), "100000000000000000000");
    EXPECT_EQ(GroupThousands("-1234567.8912"), "-1,234,567.8912");
    EXPECT_EQ(GroupThousands("-123"), "-123");
}

TEST(Base64, MatchesTheStandardAndRefusesTheRest) {
    for (const auto& [plain, text] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFF", "+///"}}) {
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // In turn: padding left out, too much padding, data after the padding, and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z#8="}) EXPECT_THROW(DecodeBase64(text), FormatError) << text;
}

TEST(Json, KeepsOrderAndKinds) {
    Json json = Json::Parse(R"({"z": [1, 2.5, null], "a": "é\n"})");
    EXPECT_TRUE(json.At("z").AsArray()[0].IsInteger());
    EXPECT_THROW(json.At("a").AsInt(), FormatError);
    EXPECT_THROW(json.At("missing"), FormatError);

    json.Set("z", true);
    // Widened to double, 0.1f would print as 0.10000000149011612; the output must keep the float's
    // short form.
    json.Set("f", 0.1f);
    EXPECT_EQ(json.ToString(), R"({"z":true,"a":"é\n","f":0.1})");

    // A repeated key keeps its first place and its last value, at every depth.
    EXPECT_EQ(Json::Parse(R"({"b": 1, "a": [{"y": 1, "x": 2, "y": 3}], "b": 4, "c": 5})").ToString(),
              R"({"b":4,"a":[{"y":3,"x":2}],"c":5})");
}

TEST(Documents, DamagedOrBottomlessOnesAreFormatErrors) {
    EXPECT_THROW(Json::Parse("{\"a\": 1"), FormatError);
    // The brackets balance, so depth alone is the reason to refuse them.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), FormatError);

    std::string opening, closing;
    for (int i = 0; i < 100'000; ++i) opening += "<a>", closing += "</a>";
    for (const std::string& text : std::vector<std::string>{"", "text", "<a><b></a>", "<a/><a/>", opening + closing}) {
        EXPECT_THROW(ParseXml(text), FormatError) << text.substr(0, 20);
    }
}

TEST(Xml, TextSurvivesEscaping) {
    const XmlElement read = ParseXml(WriteXml({.name = "a", .children = {{"b", " <é> & "}, {"c", " "}}}, "utf-16"));
    EXPECT_EQ(read.children.at(0).text, " <é> & ");
    EXPECT_EQ(read.children.at(1).text, " ");
}

}  // namespace
}  // namespace engine
