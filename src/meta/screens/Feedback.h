#pragma once

#include "engine/host/Haptics.h"
#include "run/flow/AudioEvents.h"

/// How the screens answer a press.
namespace sablewing::QXJ::Feedback {

/// The pitch that the sounds of buttons are made for.
inline constexpr float BUTTON_PITCH = 0.5f;

void Play(AudioEvents event);
void Play(AudioEvents event, float pitch);
void PlayClick();
/// Does nothing without a vibration manager.
void Vibrate(engine::HapticType haptic);

// Sound and haptic together.
void Click(engine::HapticType haptic = engine::HapticType::MediumImpact);
void Back();

}  // namespace sablewing::QXJ::Feedback
