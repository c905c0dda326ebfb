/*
 * Checks the loaded numbers against their limits and writes the record back only if one had to be
 * clamped.
 */
#include "run/flow/DataRepair.h"

#include <fmt/format.h>

#include "core/save/Save.h"
#include "run/flow/DataLimits.h"

namespace sablewing::QXJ {

using Brackenmill::SaveSystem::Save;

Data& LoadRepairedData() {
    Data& data = Save::Load<Data>();
    std::vector<std::string_view> repaired;
    for (const auto& [name, field, limit] : DATA_LIMITS) {
        if (limit.Holds(data.*field)) continue;
        data.*field = limit.Clamp(data.*field);
        repaired.push_back(name);
    }
    if (!repaired.empty()) {
        // Has to come before Store, which writes the repaired record.
        Save::KeepAside(Save::KEYNAME, fmt::format("out of range: {}", fmt::join(repaired, ", ")));
        Save::Store(data);
    }
    return data;
}

}  // namespace sablewing::QXJ
