/*
 * Checks how semicolon-separated text becomes a table and how cells are then found by position or
 * by header. Table() wraps literal text in the asset the parser takes, and the tests compare the
 * cells, counts and exceptions that come back. Neither test needs a running app.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/tables/CSVParser.h"
#include "support/TestApp.h"
#include "support/Throws.h"

namespace Tarnwell {
namespace {

using support::MessageThrownBy;
using testing::ElementsAre;

engine::TextAsset Table(std::string text) {
    engine::TextAsset asset;
    asset.text = std::move(text);
    return asset;
}

TEST(CSVParser, TrimsLinesButNotCellsAndKnowsNoQuotes) {
    // The trimmed first line "a ; b;" splits into "a ", " b" and a third cell after the last
    // semicolon, so the joined text has two spaces. The quotes do not hold 1;2 together, which
    // puts 50% in column 2.
    const CSV::CSVFile table = CSV::CSVParser::ParseCSVFile(Table(" a ; b;\r\n\r\n\"1;2\";50%\r\n"));
    EXPECT_EQ(table.LineCount(), 2);
    EXPECT_EQ(table.At(0, 0).StringValue + table.At(0, 1).StringValue + table.At(0, 2).StringValue, "a  b");
    EXPECT_EQ(table.At(1, 0).StringValue, "\"1");
    EXPECT_EQ(table.At(1, 2).FloatValue(), 0.5f);
    EXPECT_THROW(table.At(-1, 0), std::out_of_range);

    EXPECT_EQ(MessageThrownBy([] { CSV::CSVParser::RawParseCSVString("a;b\n\n1"); }),
              "Line 3 has an inconsistent number of arguments (expected 2 got 1)");
    EXPECT_TRUE(CSV::CSVParser::RawParseCSVString(" \n ").empty());
}

TEST(CSVParser, LooksCellsUpByTheirHeaders) {
    using namespace CSV::CSVParser;
    const engine::TextAsset text = Table("id;ENG;FRA;ENG\nhello;Hi;Bonjour;Hello");

    const auto both = ParseCSVFileWithLineAndColumnHeaders(text);
    EXPECT_EQ(std::pair(both.LineCount(), both.ColumnCount()), std::pair(1, 3));
    EXPECT_EQ(both.At("hello", "ENG").StringValue, "Hello") << "the later column";
    // Numbers here include the header line and column, although LineCount() and ColumnCount()
    // leave them out.
    EXPECT_EQ(both.At(1, 1).StringValue, "Hi");
    EXPECT_THROW(both.At("hello", "id"), std::out_of_range);

    const auto lines = ParseCSVFileWithLineHeaders(text);
    EXPECT_THAT(lines.GetLineHeaders(), ElementsAre("id", "hello"));
    // Here counting starts after the header cell: 0 is Hi, 1 is Bonjour, and -1 does not reach
    // back to the header.
    EXPECT_EQ(lines.At("hello", 1).StringValue, "Bonjour");
    EXPECT_THROW(lines.At("hello", -1), std::out_of_range);

    const auto columns = ParseCSVFileWithColumnHeaders(text);
    EXPECT_EQ(columns.At(0, "id").StringValue, "hello");
    EXPECT_EQ(columns.GetColumn("FRA").size(), 1u);

    EXPECT_THROW(ParseCSVFileWithLineHeaders(Table("a;1\na;2")), std::invalid_argument);
    EXPECT_THROW(ParseCSVFileWithLineHeaders(Table("")), std::out_of_range);
    EXPECT_THROW(ParseCSVFileWithColumnHeaders(Table("")), std::out_of_range);
}

}  // namespace
}  // namespace Tarnwell
