#pragma once

#include <cstdint>

/// The frame's clock. It stands still while the game has no focus; Clock is the calendar's.
namespace Time {

inline constexpr float kFixedDeltaTime = 0.02f;

/// Seconds since the last frame, times the time scale. During a fixed step it is kFixedDeltaTime.
float DeltaTime();
float UnscaledDeltaTime();
/// The sums of the two since the start.
double SinceStart();
double UnscaledSinceStart();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

// For the engine.
void BeginFrame(float seconds);
/// Sets the frame times without moving the sums on.
void BeginOverlayFrame(float seconds);
/// True, with DeltaTime set for it, as long as another fixed step is due in this frame.
bool NextFixedStep();

}  // namespace Time
