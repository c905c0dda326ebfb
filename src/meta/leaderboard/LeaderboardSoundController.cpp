/*
 * Turns the sound numbers set on the component into calls to the audio manager.
 */
#include "meta/leaderboard/LeaderboardSoundController.h"

#include "presentation/audio/AudioManager.h"

namespace Tarnwell::Leaderboard {

void LeaderboardSoundController::Describe(engine::TypeInfo<LeaderboardSoundController>& type) {
    type.Field("m_ClickSoundEvent", &LeaderboardSoundController::m_ClickSoundEvent);
    type.Field("m_TickSoundEvent", &LeaderboardSoundController::m_TickSoundEvent);
    type.Field("m_ValidationSoundEvent", &LeaderboardSoundController::m_ValidationSoundEvent);
}

void LeaderboardSoundController::PlaySound(int soundEvent) {
    // The test comes before the conversion to the enum, so 0 and negative numbers stay silent and
    // a field left at its default plays nothing.
    if (soundEvent > 0) Audio::AudioManager::Play(Audio::AudioManager::IntToMainEnum(soundEvent));
}

}  // namespace Tarnwell::Leaderboard
