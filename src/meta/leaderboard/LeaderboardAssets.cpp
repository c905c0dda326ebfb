/*
 * Serves the leaderboard's tiles with trend arrows, rival names, sounds and haptics. The name
 * table is parsed at first use and then kept. Sounds and haptics may be left unset: the calls then
 * do nothing.
 */
#include "meta/leaderboard/LeaderboardAssets.h"

#include "core/haptics/HapticsManager.h"
#include "core/tables/CSVParser.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "presentation/audio/AudioManager.h"

namespace Tarnwell::Leaderboard {

void LeaderboardArrow::Describe(engine::TypeInfo<LeaderboardArrow>& type) {
    type.Field("m_UpArrow", &LeaderboardArrow::m_UpArrow);
    type.Field("m_NullArrow", &LeaderboardArrow::m_NullArrow);
    type.Field("m_DownArrow", &LeaderboardArrow::m_DownArrow);
}

// Valid once `HandleCreate` has copied the three arrows into the array; until then it gives null.
LeaderboardArrow::Arrow LeaderboardArrow::GetRandomArrow() const {
    return m_Arrows[engine::Random().Range(0, static_cast<int>(m_Arrows.size()))];
}

void PseudonymGenerator::Describe(engine::TypeInfo<PseudonymGenerator>& type) {
    type.Field("m_PseudonymCSV", &PseudonymGenerator::m_PseudonymCSV);
}

std::string PseudonymGenerator::GetPseudonym(int id) {
    if (!m_ParsedCSV)
        m_ParsedCSV = CSV::CSVParser::ParseCSVFileWithLineAndColumnHeaders(*engine::Ref(m_PseudonymCSV.get()));
    // The 1 skips the header row, and the remainder wraps: with a line count of 100, ids 0 and 100
    // both read row 1. `std::max` avoids a division by zero for a count of 0. Ids must not be
    // negative, as -1 would read row 0.
    return m_ParsedCSV->At(1 + id % std::max(m_ParsedCSV->LineCount(), 1), CSV_INDEX_Y).StringValue;
}

void LeaderboardSoundController::Describe(engine::TypeInfo<LeaderboardSoundController>& type) {
    type.Field("m_ClickSoundEvent", &LeaderboardSoundController::m_ClickSoundEvent);
    type.Field("m_TickSoundEvent", &LeaderboardSoundController::m_TickSoundEvent);
    type.Field("m_ValidationSoundEvent", &LeaderboardSoundController::m_ValidationSoundEvent);
}

void LeaderboardSoundController::PlaySound(int soundEvent) {
    // Negative numbers are silent too, not just 0.
    if (soundEvent > 0) Audio::AudioManager::Play(Audio::AudioManager::IntToMainEnum(soundEvent));
}

void PlayHaptic(engine::HapticType haptic) {
    if (const auto haptics = Haptics::HapticsManager::Instance()) haptics->Haptics(haptic);
}

}  // namespace Tarnwell::Leaderboard
