#pragma once

/// Seconds, as of the start of the frame.
namespace engine::Time {

/// The length of this frame in game time; inside a fixed step, the length of the step. Each frame is cut into equal
/// steps no longer than the setting `maxFixedStep`, so what moves in them is smooth at any frame rate.
float Delta();
float UnscaledDelta();

/// Game time since the application started.
float Now();
/// Real time since the application started, pauses included.
float Real();
int FrameCount();

float Scale();
/// Takes effect on the next frame.
void SetScale(float scale);

}  // namespace engine::Time
