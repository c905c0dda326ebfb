#pragma once

#include <algorithm>
#include <limits>
#include <string_view>

#include "run/flow/Data.h"

namespace sablewing::QXJ {

/// The values that one number of the record may take.
struct Limit {
    int min;
    int max;

    constexpr bool Holds(long long value) const { return min <= value && value <= max; }
    /// The nearest value that it holds. Takes a long long, so that a sum can be held before it overflows.
    constexpr int Clamp(long long value) const { return static_cast<int>(std::clamp<long long>(value, min, max)); }
};

struct FieldLimit {
    std::string_view name;  ///< As stored.
    int Data::*field;
    Limit limit;
};

namespace detail {
constexpr int MAX_COUNT = Data::MAX_COUNT;
/// Ids may be those of another catalogue, and thresholds are only compared.
constexpr Limit ANY{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}  // namespace detail

/// Every number of the record, with what it may hold. Whatever sets one keeps it within its limit, and loading
/// accepts all that a limit holds, so that only damage is ever repaired. The other fields are switches, lists and
/// the version, which hold whatever is read.
inline constexpr FieldLimit DATA_LIMITS[] = {
    // Spending may leave the balance below 0.
    {"coins", &Data::coins, {-detail::MAX_COUNT, detail::MAX_COUNT}},
    {"level", &Data::level, {0, detail::MAX_COUNT}},
    {"SizeObjectiveReached", &Data::SizeObjectiveReached, {-1, detail::MAX_COUNT}},
    {"CurrentSkinCharacterID", &Data::CurrentSkinCharacterID, detail::ANY},
    {"CurrentSkinRingID", &Data::CurrentSkinRingID, detail::ANY},
    {"CurrentSkinPetID", &Data::CurrentSkinPetID, detail::ANY},
    {"KeyCount", &Data::KeyCount, {0, Data::MAX_KEY_COUNT}},
    {"m_ChestRoomRingSkinIndex", &Data::m_ChestRoomRingSkinIndex, detail::ANY},
    {"InterViewedCount", &Data::InterViewedCount, {0, detail::MAX_COUNT}},
    {"m_LeaderboardScore", &Data::m_LeaderboardScore, {0, detail::MAX_COUNT}},
    {"m_LeaderboardRank", &Data::m_LeaderboardRank, {1, detail::MAX_COUNT}},
    // A session cannot climb more ranks than there are.
    {"m_LastSessionRankUp", &Data::m_LastSessionRankUp, {0, detail::MAX_COUNT}},
    {"m_LoseRankTreshold", &Data::m_LoseRankTreshold, detail::ANY},
    {"m_AdsInterSeenCount", &Data::m_AdsInterSeenCount, detail::ANY},
};

/// The limit of a field, found when compiling: a field that the table lacks does not build. The fields of the record's
/// bases are those of every level-based record, the template's example game's too.
consteval Limit LimitOf(int Data::*field) {
    for (const FieldLimit& entry : DATA_LIMITS) {
        if (entry.field == field) return entry.limit;
    }
    throw "the field has no limit";
}

/// Of every coin balance, the template layers' included.
inline constexpr Limit COIN_LIMIT = LimitOf(&Data::coins);

}  // namespace sablewing::QXJ
