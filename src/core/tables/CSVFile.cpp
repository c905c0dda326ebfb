/*
 * Looks up the cells of a table by raw position or by header. The kinds with headers map each name
 * to its raw position once, when constructed, and every lookup by name ends in the raw At. An
 * index paired with a name leaves the headers out, so PastHeader shifts it, while positions from
 * the maps need no shift.
 */
#include "core/tables/CSVFile.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Tarnwell::CSV {
namespace {

int PastHeader(int index, int count) {
    // Checked before the shift, or -1 would become 0 and give the header itself. With 3 rows below
    // the header, indexes 0 to 2 give raw positions 1 to 3.
    if (index < 0 || index >= count) throw std::out_of_range(fmt::format("Index {} is outside the table", index));
    return index + 1;
}

}  // namespace

const CSVEntry& CSVFile::At(int lineIndex, int columnIndex) const {
    // A negative index converts to a huge unsigned one, so at() throws for it too.
    return m_RawValues.at(lineIndex).at(columnIndex);
}

const std::vector<CSVEntry>& CSVFile::FirstRow() const {
    if (m_RawValues.empty()) throw std::out_of_range("The table is empty");
    return m_RawValues.front();
}

int CSVFile::PositionOf(const Positions& positions, std::string_view name) {
    const auto found = positions.find(name);
    if (found == positions.end()) throw std::out_of_range(fmt::format("The table has no header \"{}\"", name));
    return found->second;
}

std::vector<std::string> CSVFile::LineNames(int firstRow) const {
    FirstRow();  // A table with headers cannot be empty.
    std::vector<std::string> names;
    // The qualified call counts raw rows; an override that leaves out the header row would lose
    // the last name.
    for (int row = firstRow; row < CSVFile::LineCount(); ++row) names.push_back(At(row, 0).StringValue);
    return names;
}

std::vector<std::string> CSVFile::ColumnNames(int firstColumn) const {
    std::vector<std::string> names;
    for (int column = firstColumn; column < CSVFile::ColumnCount(); ++column) {
        names.push_back(At(0, column).StringValue);
    }
    return names;
}

CSVFile::Positions CSVFile::IndexLines(int firstRow) const {
    Positions positions;
    for (int row = firstRow; const std::string& name : LineNames(firstRow)) {
        if (!positions.emplace(name, row++).second) {
            throw std::invalid_argument(fmt::format("The table has two lines named \"{}\"", name));
        }
    }
    return positions;
}

CSVFile::Positions CSVFile::IndexColumns(int firstColumn) const {
    Positions positions;
    // With the headers a;b;a, the name a ends at position 2, as the later assignment replaces the
    // earlier.
    for (int column = firstColumn; const std::string& name : ColumnNames(firstColumn)) positions[name] = column++;
    return positions;
}

const CSVEntry& CSVFileWithLineHeaders::At(std::string_view lineName, int columnIndex) const {
    return At(PositionOf(m_Lines, lineName), PastHeader(columnIndex, ColumnCount()));
}

std::vector<CSVEntry> CSVFileWithColumnHeaders::GetColumn(std::string_view columnName) const {
    std::vector<CSVEntry> cells;
    for (int line = 0; line < LineCount(); ++line) cells.push_back(At(line, columnName));
    return cells;
}

const CSVEntry& CSVFileWithColumnHeaders::At(int lineIndex, std::string_view columnName) const {
    return At(PastHeader(lineIndex, LineCount()), PositionOf(m_Columns, columnName));
}

const CSVEntry& CSVFileWithLineAndColumnHeaders::At(std::string_view lineName, std::string_view columnName) const {
    // Both maps hold raw positions, with the header row and column counted, so PastHeader has no
    // place here.
    return At(PositionOf(m_Lines, lineName), PositionOf(m_Columns, columnName));
}

}  // namespace Tarnwell::CSV
