#pragma once

#include "core/base/Singletons.h"

namespace Tarnwell::Leaderboard {

/// The leaderboard's sounds, as numbers of the game's audio enum; 0 is none. It belongs on an object that is always
/// active.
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

}  // namespace Tarnwell::Leaderboard
