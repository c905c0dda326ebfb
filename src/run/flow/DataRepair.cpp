#include "run/flow/DataRepair.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/save/Save.h"

namespace sablewing::QXJ {
namespace {

using Brackenmill::SaveSystem::Save;

constexpr int MAX_COUNT = Data::MAX_COUNT;
/// The next launch may add one and a half times this to the rank.
constexpr int MAX_RANK_UP = MAX_COUNT / 2;

struct Range {
    std::string_view name;
    int Data::*field;
    int min;
    int max;
};

constexpr Range RANGES[] = {
    {"level", &Data::level, 0, MAX_COUNT},
    {"coins", &Data::coins, 0, MAX_COUNT},
    {"KeyCount", &Data::KeyCount, 0, Data::MAX_KEY_COUNT},
    {"SizeObjectiveReached", &Data::SizeObjectiveReached, -1, MAX_COUNT},
    {"InterViewedCount", &Data::InterViewedCount, 0, MAX_COUNT},
    {"m_LeaderboardScore", &Data::m_LeaderboardScore, 0, MAX_COUNT},
    {"m_LeaderboardRank", &Data::m_LeaderboardRank, 1, MAX_COUNT},
    {"m_LastSessionRankUp", &Data::m_LastSessionRankUp, 0, MAX_RANK_UP},
};

}  // namespace

Data& LoadRepairedData() {
    Data& data = Save::Load<Data>();
    std::vector<std::string_view> repaired;
    for (const auto& [name, field, min, max] : RANGES) {
        const int stored = std::exchange(data.*field, std::clamp(data.*field, min, max));
        if (stored != data.*field) repaired.push_back(name);
    }
    if (!repaired.empty()) {
        Save::KeepAside(Save::KEYNAME, fmt::format("out of range: {}", fmt::join(repaired, ", ")));
        Save::Store(data);
    }
    return data;
}

}  // namespace sablewing::QXJ
