#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/StringExtensions.h"

/// Read-only tables. An unknown index or name throws std::out_of_range, a repeated line name std::invalid_argument.
namespace Tarnwell::CSV {

struct CSVEntry {
    std::string StringValue;  ///< As it stood between the separators, blanks included.

    int IntValue() const { return StringExtensions::ToInt(StringValue); }
    float FloatValue() const { return StringExtensions::ToFloat(StringValue); }
    double DoubleValue() const { return StringExtensions::ToDouble(StringValue); }
    Decimal DecimalValue() const { return StringExtensions::ToDecimal(StringValue); }
    bool BoolValue() const { return StringExtensions::ToBool(StringValue); }
    const std::string& ToString() const { return StringValue; }
};

/// All of one length.
using CSVRows = std::vector<std::vector<CSVEntry>>;

class CSVFile {
public:
    explicit CSVFile(CSVRows rows) : m_RawValues(std::move(rows)) {}
    CSVFile(const CSVFile&) = default;
    CSVFile(CSVFile&&) = default;
    CSVFile& operator=(const CSVFile&) = default;
    CSVFile& operator=(CSVFile&&) = default;
    virtual ~CSVFile() = default;

    /// Without the headers, in the kinds of table that have them.
    virtual int LineCount() const { return static_cast<int>(m_RawValues.size()); }
    virtual int ColumnCount() const { return static_cast<int>(FirstRow().size()); }

    /// By raw position: in every kind of table, headers count as row 0 and column 0.
    const CSVEntry& At(int lineIndex, int columnIndex) const;

protected:
    /// From a header's text to its raw position.
    using Positions = std::map<std::string, int, std::less<>>;

    static int PositionOf(const Positions& positions, std::string_view name);

    std::vector<std::string> LineNames(int firstRow) const;
    std::vector<std::string> ColumnNames(int firstColumn) const;
    Positions IndexLines(int firstRow) const;
    /// Of two columns with one name, the later counts.
    Positions IndexColumns(int firstColumn) const;

private:
    const std::vector<CSVEntry>& FirstRow() const;

    CSVRows m_RawValues;
};

/// Each row starts with its name.
class CSVFileWithLineHeaders final : public CSVFile {
public:
    explicit CSVFileWithLineHeaders(CSVRows rows) : CSVFile(std::move(rows)), m_Lines(IndexLines(0)) {}

    int ColumnCount() const override { return CSVFile::ColumnCount() - 1; }
    std::vector<std::string> GetLineHeaders() const { return LineNames(0); }

    using CSVFile::At;
    /// Column 0 is the cell after the name.
    const CSVEntry& At(std::string_view lineName, int columnIndex) const;

private:
    Positions m_Lines;
};

/// The first row names the columns.
class CSVFileWithColumnHeaders final : public CSVFile {
public:
    explicit CSVFileWithColumnHeaders(CSVRows rows) : CSVFile(std::move(rows)), m_Columns(IndexColumns(0)) {}

    int LineCount() const override { return CSVFile::LineCount() - 1; }
    std::vector<std::string> GetColumnHeaders() const { return ColumnNames(0); }
    std::vector<CSVEntry> GetColumn(std::string_view columnName) const;

    using CSVFile::At;
    /// Line 0 is the row after the names.
    const CSVEntry& At(int lineIndex, std::string_view columnName) const;

private:
    Positions m_Columns;
};

/// Both; the corner cell means nothing.
class CSVFileWithLineAndColumnHeaders final : public CSVFile {
public:
    explicit CSVFileWithLineAndColumnHeaders(CSVRows rows)
        : CSVFile(std::move(rows)), m_Lines(IndexLines(1)), m_Columns(IndexColumns(1)) {}

    int LineCount() const override { return CSVFile::LineCount() - 1; }
    int ColumnCount() const override { return CSVFile::ColumnCount() - 1; }
    std::vector<std::string> GetLineHeaders() const { return LineNames(1); }
    std::vector<std::string> GetColumnHeaders() const { return ColumnNames(1); }

    using CSVFile::At;
    const CSVEntry& At(std::string_view lineName, std::string_view columnName) const;

private:
    Positions m_Lines;
    Positions m_Columns;
};

}  // namespace Tarnwell::CSV
