#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/base/Singletons.h"
#include "core/tables/CSVFile.h"
#include "engine/host/Haptics.h"

namespace engine {
class Sprite;
}

/// What the list draws on. All three belong on an object that is always active.
namespace Tarnwell::Leaderboard {

/// The arrows that show a tile's trend.
class LeaderboardArrow final : public Core::Singletons::SceneSingleton<LeaderboardArrow> {
public:
    using Arrow = std::shared_ptr<engine::Sprite>;

    static void Describe(engine::TypeInfo<LeaderboardArrow>& type);

    const Arrow& UpArrow() const { return m_UpArrow; }
    const Arrow& NullArrow() const { return m_NullArrow; }
    const Arrow& DownArrow() const { return m_DownArrow; }
    Arrow GetRandomArrow() const;

private:
    void HandleCreate() override { m_Arrows = {m_UpArrow, m_NullArrow, m_DownArrow}; }

    Arrow m_UpArrow;
    Arrow m_NullArrow;
    Arrow m_DownArrow;
    std::array<Arrow, 3> m_Arrows;
};

/// The rivals' names: the first column of a table with a header row.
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

/// The leaderboard's sounds, as numbers of the game's audio enum; 0 is none.
class LeaderboardSoundController final : public Core::Singletons::SceneSingleton<LeaderboardSoundController> {
public:
    static void Describe(engine::TypeInfo<LeaderboardSoundController>& type);

    static void PlaySound(int soundEvent);
    void PlayClickSound() const { PlaySound(m_ClickSoundEvent); }
    void PlayTickSound() const { PlaySound(m_TickSoundEvent); }
    void PlayValidationSound() const { PlaySound(m_ValidationSoundEvent); }

private:
    int m_ClickSoundEvent = 0;
    int m_TickSoundEvent = 0;
    int m_ValidationSoundEvent = 0;
};

/// Through the scene's haptics switch, if it has one.
void PlayHaptic(engine::HapticType haptic);

}  // namespace Tarnwell::Leaderboard
