/*
 * Gives screens one place to trigger sounds and haptics. Click and Back combine the two, while the
 * Play functions only forward to the audio manager.
 */
#include "meta/screens/Feedback.h"

#include "presentation/audio/AudioManager.h"
#include "run/flow/VibrationManager.h"

namespace sablewing::QXJ::Feedback {

using Tarnwell::Audio::AudioManager;

void Play(AudioEvents event) {
    AudioManager::Play(event);
}

// Only the pitch is set; the other play options keep their defaults.
void Play(AudioEvents event, float pitch) {
    AudioManager::Play(event, {.pitch = pitch});
}

void PlayClick() {
    Play(AudioEvents::ClickButton, BUTTON_PITCH);
}

void Vibrate(HapticType haptic) {
    if (const auto manager = VibrationManager::Instance()) manager->Vibration(haptic);
}

void Click(HapticType haptic) {
    PlayClick();
    Vibrate(haptic);
}

void Back() {
    Play(AudioEvents::BackButton, BUTTON_PITCH);
    Vibrate(HapticType::MediumImpact);
}

}  // namespace sablewing::QXJ::Feedback
