/*
 * Looks up names by number in a table that is parsed on the first request and then kept.
 */
#include "meta/leaderboard/PseudonymGenerator.h"

#include "core/tables/CSVParser.h"

namespace Tarnwell::Leaderboard {

void PseudonymGenerator::Describe(engine::TypeInfo<PseudonymGenerator>& type) {
    type.Field("m_PseudonymCSV", &PseudonymGenerator::m_PseudonymCSV);
}

std::string PseudonymGenerator::GetPseudonym(int id) {
    if (!m_ParsedCSV)
        m_ParsedCSV = CSV::CSVParser::ParseCSVFileWithLineAndColumnHeaders(*engine::Ref(m_PseudonymCSV.get()));
    return m_ParsedCSV->At(1 + id % std::max(m_ParsedCSV->LineCount(), 1), CSV_INDEX_Y).StringValue;
}

}  // namespace Tarnwell::Leaderboard
