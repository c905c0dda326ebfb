#pragma once

#include <optional>
#include <string_view>

#include "core/tables/CSVFile.h"
#include "engine/content/Asset.h"

namespace engine {
class Storage;
}

/// Lines are trimmed and blank ones skipped; cells are not trimmed. There is no quoting, so no cell can hold a ";".
/// A line with another number of cells than the first throws engine::FormatError.
namespace Tarnwell::CSV::CSVParser {

inline constexpr char FIELD_SEPARATOR = ';';
inline constexpr char LINE_ENDING = '\n';

CSVRows RawParseCSVString(std::string_view data);
CSVRows RawParseCSVFile(const engine::TextAsset& asset);

/// Nothing when the folder has no such file.
std::optional<CSVFile> ParseCSVFile(const engine::Storage& folder, std::string_view path);
CSVFile ParseCSVFile(const engine::TextAsset& asset);
CSVFileWithColumnHeaders ParseCSVFileWithColumnHeaders(const engine::TextAsset& asset);
CSVFileWithLineHeaders ParseCSVFileWithLineHeaders(const engine::TextAsset& asset);
CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(const engine::TextAsset& asset);

}  // namespace Tarnwell::CSV::CSVParser
