/*
 * Splits semicolon-separated text into rows of cells and wraps them in the kind of table asked
 * for. All parsing goes through RawParseCSVString, which yields rows of equal length, as the table
 * classes expect. The tables with headers then index them on construction, and throw when there
 * are no rows or when a line name repeats.
 */
#include "core/tables/CSVParser.h"

#include <fmt/format.h>

#include "engine/storage/Storage.h"
#include "engine/text/Strings.h"

namespace Tarnwell::CSV::CSVParser {

CSVRows RawParseCSVString(std::string_view data) {
    CSVRows rows;
    int lineNumber = 0;
    for (const std::string_view piece : engine::Split(data, LINE_ENDING)) {
        // Blank lines count too, so the number in an error matches the line in the text.
        ++lineNumber;
        const std::string_view line = engine::Trim(piece);
        if (line.empty()) continue;

        std::vector<CSVEntry>& row = rows.emplace_back();
        // Trimming came before the split, so only the outer ends of the first and last cells lose
        // their blanks.
        for (const std::string_view cell : engine::Split(line, FIELD_SEPARATOR)) row.push_back({std::string(cell)});
        // The first row is compared with itself and sets the length for the rest.
        if (row.size() != rows.front().size()) {
            throw engine::FormatError(
                fmt::format("Line {} has an inconsistent number of arguments (expected {} got {})", lineNumber,
                            rows.front().size(), row.size()));
        }
    }
    return rows;
}

CSVRows RawParseCSVFile(const engine::TextAsset& asset) {
    return RawParseCSVString(asset.text);
}

std::optional<CSVFile> ParseCSVFile(const engine::Storage& folder, std::string_view path) {
    std::optional<std::string> text = folder.Read(path);
    if (!text) return std::nullopt;
    // A mark left in place would become part of the first cell's text.
    return CSVFile(RawParseCSVString(engine::WithoutByteOrderMark(std::move(*text))));
}

CSVFile ParseCSVFile(const engine::TextAsset& asset) {
    return CSVFile(RawParseCSVFile(asset));
}

CSVFileWithColumnHeaders ParseCSVFileWithColumnHeaders(const engine::TextAsset& asset) {
    return CSVFileWithColumnHeaders(RawParseCSVFile(asset));
}

CSVFileWithLineHeaders ParseCSVFileWithLineHeaders(const engine::TextAsset& asset) {
    return CSVFileWithLineHeaders(RawParseCSVFile(asset));
}

CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(const engine::TextAsset& asset) {
    return CSVFileWithLineAndColumnHeaders(RawParseCSVFile(asset));
}

}  // namespace Tarnwell::CSV::CSVParser
