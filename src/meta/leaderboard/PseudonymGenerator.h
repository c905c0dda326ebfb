#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/base/Singletons.h"
#include "core/tables/CSVFile.h"

namespace Tarnwell::Leaderboard {

/// The rivals' names: the first column of a table with a header row. It belongs on an object that is always active.
class PseudonymGenerator final : public Core::Singletons::SceneSingleton<PseudonymGenerator> {
public:
    static constexpr int CSV_INDEX_Y = 0;

    static void Describe(engine::TypeInfo<PseudonymGenerator>& type);

    /// Starts over past the last line.
    std::string GetPseudonym(int id);

private:
    std::shared_ptr<engine::TextAsset> m_PseudonymCSV;
    std::optional<CSV::CSVFileWithLineAndColumnHeaders> m_ParsedCSV;
};

}  // namespace Tarnwell::Leaderboard
